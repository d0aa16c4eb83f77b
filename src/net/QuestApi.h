#pragma once

#include "net/BaseApi.h"

#include <vector>

namespace Network {

enum class QuestApiType { None = 0, List = 1, Start = 2, Complete = 3, Retire = 4 };

/// Lists, starts, finishes and calls off errands. Unlike the others, its callback runs once and is then cleared.
class QuestApi : public MultiApi<QuestApi, QuestApiType> {
public:
    void sendQuestList() { send(ApiType::List, "quest/list"); }
    void sendTutorialQuestList();
    /// Needs the errand, the cats and the motivation.
    void sendQuestStart();
    void sendTutorialQuestStart() { loadCanned(ApiType::Start, "Tutorial/Empty.data"); }
    /// Needs the team, the errand and the quick flag.
    void sendQuestComplete();
    void sendTutorialQuestComplete() { loadCanned(ApiType::Complete, "Tutorial/QuestComplete.data"); }
    /// Needs the team.
    void sendQuestRetire() { send(ApiType::Retire, "quest/retire", {{"team_id", teamId_}}); }

    bool getIsQuick() const { return isQuick_; }
    void setIsQuick(bool flag) { isQuick_ = flag; }
    Id getQuestId() const { return questId_; }
    void setQuestId(Id id) { questId_ = id; }
    int getTeamId() const { return teamId_; }
    void setTeamId(int id) { teamId_ = id; }
    const std::vector<Id>& getCharaIdList() const { return charaIdList_; }
    void setCharaIdList(std::vector<Id> ids) { charaIdList_ = std::move(ids); }
    Id getSkillId() const { return skillId_; }
    void setSkillId(Id id) { skillId_ = id; }
    std::int64_t getMotivation() const { return motivation_; }
    void setMotivation(std::int64_t motivation) { motivation_ = motivation; }

    // Of the last list: the teams that are away, and the open areas.
    const ValueVector& getQuests() const { return quests_; }
    const ValueVector& getAreas() const { return areas_; }
    /// When it arrived, by the device's clock: each team's "duration" counts from then.
    UnixTime getListedAt() const { return listedAt_; }

    // Of the last finished errand.
    std::int64_t getResult() const { return result_; }
    std::int64_t getDuration() const { return duration_; }
    const ValueVector& getSkills() const { return skills_; }
    const ValueVector& getCharacters() const { return characters_; }
    void setCharacters(ValueVector ids) { characters_ = std::move(ids); }
    const ValueVector& getRewards() const { return rewards_; }
    const ValueVector& getReports() const { return reports_; }

private:
    void setup(const ValueMap& answer) override;
    void applyStart() const;
    void applyComplete(const ValueMap& answer);
    ValueVector catsOfTeam() const;

    bool isQuick_ = false;
    Id questId_ = 0;
    int teamId_ = 0;
    std::vector<Id> charaIdList_;
    Id skillId_ = 0;
    std::int64_t motivation_ = 0;

    ValueVector quests_;
    ValueVector areas_;
    UnixTime listedAt_ = 0;

    std::int64_t result_ = 0;
    std::int64_t duration_ = 0;
    ValueVector skills_;
    ValueVector characters_;
    ValueVector rewards_;
    ValueVector reports_;
};

}  // namespace Network
