#pragma once

#include <optional>

#include "define/Types.h"
#include "engine/base/Value.h"
#include "framework/base/Triad.h"

namespace Scenes {

/// One reward that the server keeps, or has kept, for the player.
struct BoxedPresent {
    static BoxedPresent from(const ValueMap& entry);

    /// None when the box keeps its presents for ever.
    std::optional<std::int64_t> getRemainingSeconds() const;
    bool canRecive() const { return getRemainingSeconds().value_or(1) > 0; }
    /// "あと 3日", that the time is up, or a dash when there is no end.
    std::string getDispLimit() const;
    std::string getDispRewardTime() const;
    std::string getDispReceiveTime() const;

    Id serialId = 0;
    Define::ObjectType objectType = Define::ObjectType::Unset;
    Id itemId = 0;
    int itemNum = 0;
    double rewardAt = 0;
    double receivedAt = 0;
    std::string remarks;
};

/// The two lists of the present box, ten entries to a page.
class PresentBoxListModel : public Model {
public:
    enum class DisplayType { Unreceived = 1, History = 2 };
    using Presents = std::vector<BoxedPresent>;

    static constexpr int kPageSize = 10;

    void createListFromAPI();

    DisplayType getDisplayType() const { return displayType_; }
    /// Turns to the first page of that list.
    void setDisplayType(DisplayType type);
    int getPageNo() const { return pageNo_; }
    /// Stays within the pages that have entries, or at 0.
    void setPageNo(int page);

    /// The entries of the present page.
    Presents getList() const;
    /// How many entries can be paged through.
    int getMaxCount() const;
    bool hasUnreceived() const { return !unreceived_.empty(); }
    /// The most rows that a page lists: one fewer than the box holds, and no limit when the box names no size.
    static int getMostListed();
    /// How many entries of the present page are listed.
    int getListedCount() const;
    int getMaxPageNum() const { return (getMaxCount() + kPageSize - 1) / kPageSize; }
    bool isNextList() const { return pageNo_ + 1 < getMaxPageNum(); }
    bool isPreviousList() const { return pageNo_ > 0; }
    std::string getDispMaxCount() const;

    void setSelectedIndex(int row) { selectedIndex_ = row; }
    /// Empty when the page has no such row.
    std::string getSelectedSerialId() const;
    /// Those of every entry that the page lists.
    std::vector<std::string> getSelectedSerialIds() const;

    /// What the last receiving handed over, whether it left something behind, and whether for want of room.
    static Presents getRewardList();
    static bool isCantRecive();
    static bool isCantReciveMax();
    /// 0 for a kind of reward that has no rarity.
    static std::int64_t getRewardItemRarity(Define::ObjectType type, Id id);

private:
    const Presents& shownList() const { return displayType_ == DisplayType::History ? history_ : unreceived_; }

    DisplayType displayType_ = DisplayType::Unreceived;
    int selectedIndex_ = 0;
    int pageNo_ = 0;
    Presents unreceived_;
    Presents history_;
};

}  // namespace Scenes
