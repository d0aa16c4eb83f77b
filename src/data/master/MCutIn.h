#pragma once

#include "data/Table.h"

namespace DataBase {

/// The occasion of a cut-in.
enum class CutInType { Visit, Event, Order, Quest, FirstVisit, None };

enum class TimeType { Any, Noon, Evening, Night };

/// A cat's picture, voice and line, laid over a screen.
struct MCutIn : Record<MCutIn> {
    Id cutin_id = -1;
    CutInType cutin_type = CutInType::None;
    TimeType time_type = TimeType::Any;
    Id char_id = -1;
    Id voice_id = 0;
    int costume_id = -1;
    int expression_id = 0;
    std::string emotion_id;  ///< numbers with commas between them
    int motion_id = -1;
    std::string message;

    void columns(Columns& column);
};

class MCutInDao : public MasterTable<MCutInDao, MCutIn, &MCutIn::cutin_id> {
public:
    /// Rows for any time of day are always among the candidates.
    MCutIn selectRandomByCharId(Id charId, CutInType type, TimeType time) const;
};

}  // namespace DataBase
