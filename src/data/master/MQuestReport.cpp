/*
 * Finds the report that fits a quest result and a team of one to three cats. The three public
 * lookups differ only in the team size they hand to getReport, which brings the ids into the order
 * the rows use and compares them as a whole.
 */
#include "data/master/MQuestReport.h"

#include <algorithm>

namespace DataBase {

void MQuestReport::columns(Columns& column) {
    column("idx", idx);
    column("result", result);
    column("char_id1", char_id1);
    column("char_id2", char_id2);
    column("char_id3", char_id3);
    column("expression_id", expression_id);
    column("message_char_id1", message_char_id1);
    column("message1", message1);
    column("message_char_id2", message_char_id2);
    column("message2", message2);
    column("message_char_id3", message_char_id3);
    column("message3", message3);
    column("message_char_id4", message_char_id4);
    column("message4", message4);
}

MQuestReport MQuestReportDao::getReportOne(std::int64_t result, Id charId) const {
    return getReport(result, {charId}, 1);
}

MQuestReport MQuestReportDao::getReportTwo(std::int64_t result, std::vector<Id> charIds) const {
    return getReport(result, std::move(charIds), 2);
}

MQuestReport MQuestReportDao::getReportThree(std::int64_t result, std::vector<Id> charIds) const {
    return getReport(result, std::move(charIds), 3);
}

MQuestReport MQuestReportDao::getReport(std::int64_t result, std::vector<Id> charIds, std::size_t teamSize) const {
    // Too few ids give a default report with an empty idx; without this check the copy below would
    // read past the end of the list.
    if (charIds.size() < teamSize) {
        return {};
    }
    // Sorting makes the caller's order irrelevant: 9 and 4 for a team of two become {4, 9, 0}.
    // From a longer list the lowest ids are kept.
    std::ranges::sort(charIds);
    std::array<Id, 3> team{};
    std::copy_n(charIds.begin(), teamSize, team.begin());
    return selectFirst([&](const MQuestReport& report) {
        return report.result == result && std::array{report.char_id1, report.char_id2, report.char_id3} == team;
    });
}

}  // namespace DataBase
