#pragma once

#include "data/master/MPresent.h"

namespace DataBase {

/// How many of a present the player holds.
struct TPresent : Record<TPresent> {
    Id present_id = 0;
    int present_num = 0;

    void columns(Columns& column);
};

using PresentData = std::pair<MPresent, TPresent>;

/// Ties go to the lower id.
bool orderByIdAsc(const PresentData& a, const PresentData& b);
bool orderByIdDesc(const PresentData& a, const PresentData& b);
bool orderByNumAsc(const PresentData& a, const PresentData& b);
bool orderByNumDesc(const PresentData& a, const PresentData& b);
bool orderByUseEndDate(const PresentData& a, const PresentData& b);

class TPresentDao : public PlayerTable<TPresentDao, TPresent, &TPresent::present_id> {
public:
    PresentData getPresentData(Id presentId) const;
    /// The master columns and "present_num": the count of the row found when it bears that id, as the default row does
    /// for id 0, and -1 otherwise.
    ValueMap getPresentDataMap(Id presentId) const;
    /// All owned presents for either real type, and none for any other.
    std::vector<PresentData> getAllPresentData(PresentType type) const;
    std::vector<PresentData> selectPresentDataOrderById(PresentType type, bool isAscending) const;
    std::vector<PresentData> selectPresentDataOrderByNum(PresentType type, bool isAscending) const;
    /// Those whose use ends soonest come first.
    std::vector<PresentData> selectPresentDataOrderByUseDate(PresentType type) const;

private:
    std::vector<PresentData> selectOfType(PresentType type) const;
};

}  // namespace DataBase
