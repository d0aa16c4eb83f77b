/*
 * Loads the lines of story episodes and selects those of one episode. The short and event tables
 * inherit both the row type and the lookup, so a change here affects all three tables.
 */
#include "data/master/MStoryScript.h"

#include "data/Query.h"

namespace DataBase {

void MStoryScript::columns(Columns& column) {
    column("story_script_id", story_script_id);
    column("story_id", story_id);
    column("name", name);
    column("message", message);
    column("sound_se_id", sound_se_id);
    column("sound_bgm_id", sound_bgm_id);
    column("sound_voice_id", sound_voice_id);
    column("bg_id", bg_id);
    column("still_id", still_id);
    column("in_effect_type", in_effect_type);
    column("out_effect_type", out_effect_type);
    column("focus_pos", focus_pos);
    // A row is flat, while the struct nests its characters: the suffixes left, center and right
    // lead the same six fields into three StoryCharacter members. A new field there needs a column
    // in each of the three groups.
    column("char_id_left", left.char_id);
    column("img_left", left.img);
    column("char_condition_type_left", left.char_condition_type);
    column("expression_id_left", left.expression_id);
    column("costume_id_left", left.costume_id);
    column("emotion_id_left", left.emotion_id);
    column("char_id_center", center.char_id);
    column("img_center", center.img);
    column("char_condition_type_center", center.char_condition_type);
    column("expression_id_center", center.expression_id);
    column("costume_id_center", center.costume_id);
    column("emotion_id_center", center.emotion_id);
    column("char_id_right", right.char_id);
    column("img_right", right.img);
    column("char_condition_type_right", right.char_condition_type);
    column("expression_id_right", right.expression_id);
    column("costume_id_right", right.costume_id);
    column("emotion_id_right", right.emotion_id);
}

// Searches the rows of the table it is called on, so the caller has to pick the main, short or
// event instance that holds the episode.
std::vector<MStoryScript> MStoryScriptDao::getMStoryScriptList(Id storyId) const {
    return select(where(&MStoryScript::story_id, storyId));
}

}  // namespace DataBase
