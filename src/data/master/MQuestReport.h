#pragma once

#include "data/Table.h"

namespace DataBase {

/// What a team says when it comes back. Its cats are in ascending order, with 0 for an empty place.
struct MQuestReport : Record<MQuestReport> {
    std::string idx;  ///< empty when there is no report
    std::int64_t result = 0;
    Id char_id1 = 0;
    Id char_id2 = 0;
    Id char_id3 = 0;
    Id expression_id = 0;
    Id message_char_id1 = 0;
    std::string message1;
    Id message_char_id2 = 0;
    std::string message2;
    Id message_char_id3 = 0;
    std::string message3;
    Id message_char_id4 = 0;
    std::string message4;

    void columns(Columns& column);
};

class MQuestReportDao : public MasterTable<MQuestReportDao, MQuestReport, &MQuestReport::idx> {
public:
    MQuestReport getReportOne(std::int64_t result, Id charId) const;
    /// The cats may come in any order.
    MQuestReport getReportTwo(std::int64_t result, std::vector<Id> charIds) const;
    MQuestReport getReportThree(std::int64_t result, std::vector<Id> charIds) const;

private:
    MQuestReport getReport(std::int64_t result, std::vector<Id> charIds, std::size_t teamSize) const;
};

}  // namespace DataBase
