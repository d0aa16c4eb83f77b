#pragma once

// The server's last list of teams and areas, and the figures of a team.

#include <optional>
#include <vector>

#include "data/master/MSkill.h"

namespace Scenes {

/// A team that is on an errand, or waits to be collected.
struct QuestTeam {
    int teamId = -1;
    Id questId = 0;
    std::vector<Id> cats;
    int motivation = -1;
    /// The seconds that were left when the list arrived, and so the end by the device's clock.
    std::int64_t duration = 0;
    UnixTime endTime = 0;

    bool isFinished() const;
};

/// An area that the player can see. It is locked while none of its errands is open.
struct QuestArea {
    Id areaId = 0;
    std::vector<Id> openQuests;
};

std::vector<QuestTeam> listedTeams();
std::optional<QuestTeam> listedTeam(int teamId);
std::vector<QuestArea> listedAreas();
std::vector<Id> openQuestsOf(Id areaId);
std::vector<Id> toIds(const engine::ValueVector& values);

/// The strength of all that the cats wear.
std::int64_t teamPower(const std::vector<Id>& cats);
/// The factor on that power from how well they get on.
double teamChemistry(std::vector<Id> cats);
std::vector<DataBase::MSkill> teamSkills(const std::vector<Id>& cats);

}  // namespace Scenes
