#pragma once

#include "data/Table.h"

namespace DataBase {

/// Who stands at one of the three places of a story's stage.
struct StoryCharacter {
    Id char_id = -1;
    int char_condition_type = 0;
    int expression_id = 0;
    Id costume_id = -1;
    std::string emotion_id;
    std::string img;
};

/// A line of an episode.
struct MStoryScript : Record<MStoryScript> {
    Id story_script_id = -1;
    Id story_id = 0;
    std::string name;
    std::string message;
    Id sound_se_id = 0;
    Id sound_bgm_id = 0;
    Id sound_voice_id = 0;
    int bg_id = 0;
    int still_id = 0;
    int in_effect_type = 0;
    int out_effect_type = 0;
    std::string focus_pos;
    StoryCharacter left;
    StoryCharacter center;
    StoryCharacter right;

    void columns(Columns& column);
};

/// The lines of the main episodes.
class MStoryScriptDao : public MasterTable<MStoryScriptDao, MStoryScript, &MStoryScript::story_script_id> {
public:
    std::vector<MStoryScript> getMStoryScriptList(Id storyId) const;
};

/// A further table of lines, with an instance and rows of its own.
template <class Dao>
class StoryScriptTable : public MStoryScriptDao, public engine::Singleton<Dao> {
public:
    using engine::Singleton<Dao>::destroyInstance;
    using engine::Singleton<Dao>::findInstance;
    using engine::Singleton<Dao>::getInstance;
};

class MStoryScriptShortDao : public StoryScriptTable<MStoryScriptShortDao> {};
class MStoryScriptEventDao : public StoryScriptTable<MStoryScriptEventDao> {};

}  // namespace DataBase
