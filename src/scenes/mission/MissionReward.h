#pragma once

#include <string>

#include "data/master/MMission.h"
#include "engine/scene/Node.h"

namespace Scenes {

inline constexpr const char* kPlainMissionIcon = "Img/MissionOrder/icon_normal.png";
inline constexpr const char* kKeyMissionIcon = "Img/MissionOrder/icon_key.png";

/// A mission's reward as the mission popups show it.
struct MissionReward {
    MissionReward(Define::ObjectType objectType, Id objectId, std::int64_t objectNum)
        : type(objectType), id(objectId), count(objectNum) {}
    MissionReward(const DataBase::MMissionReward& row)
        : MissionReward(row.object_type, row.object_id, row.object_num) {}

    /// Whether it opens an errand or a garden field.
    bool isUnlock() const { return type == Define::ObjectType::Quest || type == Define::ObjectType::Grow; }
    /// The picture of what it opens, in the size "s" or "l".
    std::string unlockImage(std::string_view size = "s") const;
    engine::Node* createPicture() const;
    /// "にぼし×3", "収穫元 おさかな池 解放"
    std::string text() const;

    Define::ObjectType type;
    Id id;
    std::int64_t count;
};

}  // namespace Scenes
