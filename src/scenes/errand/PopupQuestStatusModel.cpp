/*
 * Serves the status popup of one team: getData picks the team, the send methods finish or call off
 * its quest, and the rest reads the server's answer. Skills, result and report come from the
 * shared QuestApi object, so they make sense after a completion answer and before another request
 * replaces it.
 */
#include "scenes/errand/PopupQuestStatusModel.h"

#include "data/master/MConstant.h"
#include "data/master/MQuestReport.h"
#include "framework/figure/Lines.h"
#include "net/QuestApi.h"
#include "scenes/errand/QuestRules.h"

namespace Scenes {
namespace {

using namespace DataBase;
using Network::QuestApi;
using QuestRules::Effect;
using ReportLines = std::vector<PopupQuestStatusModel::ReportLine>;

std::vector<MSkill> skillsThatActed(Effect effect) {
    std::vector<MSkill> skills;
    for (const Id id : toIds(QuestApi::getInstance()->getSkills())) {
        const MSkill skill = MSkillDao::getInstance()->selectById(id);
        if (Effect{skill.effect_type} == effect) skills.push_back(skill);
    }
    return skills;
}

int totalOf(Effect effect) {
    int total = 0;
    // Percentages are added, not compounded: skills of 10 and 5 give 15.
    for (const MSkill& skill : skillsThatActed(effect)) total += static_cast<int>(skill.effect_value1);
    return total;
}

int raiseOfItem(Id itemId) {
    int percent = 0;
    for (const MSkill& skill : skillsThatActed(Effect::MoreOfItem)) {
        // For this effect the first value holds the item's id and the second the percentage,
        // whereas totalOf sums the first.
        if (skill.effect_value1 == itemId) percent += static_cast<int>(skill.effect_value2);
    }
    return percent;
}

ReportLines ownLines(std::int64_t result, const std::vector<Id>& cats) {
    ReportLines lines;
    for (const Id cat : cats) {
        const MQuestReport report = MQuestReportDao::getInstance()->getReportOne(result, cat);
        // A cat without a report for this result says nothing, so there can be fewer lines than
        // cats, or none.
        if (!report.idx.empty()) lines.push_back({report.message_char_id1, report.message1});
    }
    return lines;
}

/// A pair speaks twice each, and a trio once each.
ReportLines groupLines(std::int64_t result, const std::vector<Id>& cats) {
    const auto* reports = MQuestReportDao::getInstance();
    // Any size other than two is looked up as a trio, so a lone cat must not come here;
    // getReportData sees to that.
    const bool isPair = cats.size() == 2;
    const MQuestReport report = isPair ? reports->getReportTwo(result, cats) : reports->getReportThree(result, cats);
    // Not every group has a shared report; the cats then speak for themselves.
    if (report.idx.empty()) return ownLines(result, cats);

    ReportLines lines{{report.message_char_id1, report.message1},
                      {report.message_char_id2, report.message2},
                      {report.message_char_id3, report.message3}};
    if (isPair) lines.push_back({report.message_char_id4, report.message4});
    return lines;
}

}  // namespace

void PopupQuestStatusModel::getData(int teamId) {
    // A team that is no longer listed becomes an empty one, so the calls below run with no cats.
    team_ = listedTeam(teamId).value_or(QuestTeam{});
    quest_ = MQuestDao::getInstance()->selectById(team_.questId);
    QuestApi::getInstance()->setCharacters(ValueVector(team_.cats.begin(), team_.cats.end()));
}

void PopupQuestStatusModel::prepareRequest(const Callback<>& answered) const {
    auto* api = QuestApi::getInstance();
    api->setTeamId(team_.teamId);
    api->setQuestId(team_.questId);
    // The callback is copied when the request is prepared, so it must be set before sending; one
    // assigned later is not called for this answer.
    api->whenCompleted(this, [answered](auto) { answered(); });
}

void PopupQuestStatusModel::sendQuestComplete() {
    prepareRequest(quickCompleteAnswerCallback);
    auto* api = QuestApi::getInstance();
    api->setIsQuick(true);
    UserData::getInstance()->isTutorial() ? api->sendTutorialQuestComplete() : api->sendQuestComplete();
}

void PopupQuestStatusModel::sendQuestRetire() {
    prepareRequest(retireAnswerCallback);
    QuestApi::getInstance()->sendQuestRetire();
}

int PopupQuestStatusModel::getPlus() { return totalOf(Effect::ExtraPieces); }

std::string PopupQuestStatusModel::getUpString(Id objectId) {
    // Free coins have an effect of their own and are not looked up among the item raises. A total
    // of 15 reads "(15%UP)", and 0 gives an empty text.
    const bool isCoin = objectId == MConstantDao::getInstance()->getFreeCoinId();
    const int percent = isCoin ? totalOf(Effect::MoreFreeCoin) : raiseOfItem(objectId);
    return percent == 0 ? "" : fmt::format("({}%UP)", percent);
}

ReportLines PopupQuestStatusModel::getReportData() const {
    const std::int64_t result = QuestApi::getInstance()->getResult();
    // A lone cat has no one to talk with, and the size test comes first, so no random number is
    // drawn for it.
    const bool talksTogether = team_.cats.size() > 1 && Random::index(2) == 0;
    ReportLines lines = talksTogether ? groupLines(result, team_.cats) : ownLines(result, team_.cats);
    for (ReportLine& line : lines) {
        line.text = withPlayerName(line.text);
    }
    return lines;
}

}  // namespace Scenes
