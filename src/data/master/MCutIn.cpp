/*
 * Maps cut-in rows to records and picks one at random for a cat, an occasion and a time of day.
 */
#include "data/master/MCutIn.h"

#include "engine/base/Random.h"

namespace DataBase {

void MCutIn::columns(Columns& column) {
    column("cutin_id", cutin_id);
    column("cutin_type", cutin_type);
    column("time_type", time_type);
    column("char_id", char_id);
    column("voice_id", voice_id);
    column("costume_id", costume_id);
    column("expression_id", expression_id);
    column("emotion_id", emotion_id);
    column("motion_id", motion_id);
    column("message", message);
}

MCutIn MCutInDao::selectRandomByCharId(Id charId, CutInType type, TimeType time) const {
    // Asking for Noon takes rows of Any and Noon; asking for Any takes rows of Any alone.
    const std::vector<MCutIn> candidates = select([=](const MCutIn& cutIn) {
        return cutIn.char_id == charId && cutIn.cutin_type == type &&
               (cutIn.time_type == TimeType::Any || cutIn.time_type == time);
    });
    // An empty list has nothing to pick from, so the caller gets a default record, known by its
    // cutin_id of -1.
    return candidates.empty() ? MCutIn() : engine::Random::pick(candidates);
}

}  // namespace DataBase
