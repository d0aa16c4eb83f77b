/*
 * Turns the server's answers into two lists, unreceived and history, and serves the one on show
 * page by page. `createListFromAPI` takes the lists from the shared `PresentBoxApi`;
 * `setDisplayType` and `setPageNo` then decide what `getList` cuts out. Row numbers, the selected
 * index and the serial ids sent back for receiving count from the start of the current page, so
 * they agree only while list, type and page stay the same.
 */
#include "scenes/shop/PresentBoxListModel.h"

#include <limits>

#include "data/master/MConstant.h"
#include "data/master/MEquip.h"
#include "data/master/MFood.h"
#include "data/master/MItem.h"
#include "data/master/MPresent.h"
#include "framework/Prelude.h"
#include "net/PresentBoxApi.h"

namespace Scenes {
namespace {

using namespace DataBase;
using Network::PresentBoxApi;

PresentBoxListModel::Presents presentsFrom(const ValueVector& entries) {
    PresentBoxListModel::Presents presents;
    for (const Value& entry : entries) presents.push_back(BoxedPresent::from(entry.asValueMap()));
    return presents;
}

}  // namespace

// The -1 handed to the getters marks a type, number or time that the entry lacks. The initialisers
// must keep the order in which the struct declares its fields.
BoxedPresent BoxedPresent::from(const ValueMap& entry) {
    return {.serialId = UtilTool::getInt64(entry, "serial_id"),
            .objectType = static_cast<Define::ObjectType>(UtilTool::getInt(entry, "object_type", -1)),
            .itemId = UtilTool::getInt64(entry, "object_id"),
            .itemNum = UtilTool::getInt(entry, "object_num", -1),
            .rewardAt = UtilTool::getDouble(entry, "reward_at", -1),
            .receivedAt = UtilTool::getDouble(entry, "received_at", -1),
            .remarks = UtilTool::getString(entry, "title")};
}

// A box whose period is not given keeps its presents without end.
std::optional<std::int64_t> BoxedPresent::getRemainingSeconds() const {
    const MConstantDao* constants = MConstantDao::getInstance();
    // The constant's type is tested before its value is read, so a `mailbox.period` that is no
    // number means no expiry.
    if (constants->selectByKey("mailbox.period").type != ConstantType::Number) return std::nullopt;
    const int period = constants->getIntValue("mailbox.period");
    // Zero or below means the time is up: a present that ends at 1000 has 100 seconds left at 900
    // and -50 at 1050.
    return static_cast<std::int64_t>(UtilTool::getAddSecondTragetTimeUnixTime(rewardAt, period)) -
           UtilTool::getTimestampSeconds();
}

std::string BoxedPresent::getDispLimit() const {
    const std::optional<std::int64_t> remaining = getRemainingSeconds();
    if (!remaining) return "ー";
    if (*remaining <= 0) return "期限が切れました";
    const std::string span = UtilTool::formatSecondMinHour(*remaining);
    // An empty span for a remainder that is still positive is replaced by a fixed wording.
    return "あと " + (span.empty() ? "残りわずか" : span);
}

std::string BoxedPresent::getDispRewardTime() const {
    return "配布日時:" + UtilTool::formatStrHHHHMMDDHHMMSS(rewardAt);
}

std::string BoxedPresent::getDispReceiveTime() const {
    return "受取日時:" + UtilTool::formatStrHHHHMMDDHHMMSS(receivedAt);
}

// An answer that brings no list, such as one that carries only its status, leaves the list on show as it was.
void PresentBoxListModel::createListFromAPI() {
    const PresentBoxApi* api = PresentBoxApi::getInstance();
    const auto carries = [api](std::string_view key) { return !engine::valueAt(api->getResponse(), key).isNull(); };
    if (carries("inbox")) unreceived_ = presentsFrom(api->getResponseList());
    if (carries("history")) history_ = presentsFrom(api->getResponseHistory());
    // The new list may be shorter, so the page is clamped again: from 21 entries on page index 2,
    // receiving one leaves 20 and two pages, and the index drops to 1. Without this `getList`
    // could start at or past the end.
    setPageNo(pageNo_);
}

void PresentBoxListModel::setDisplayType(DisplayType type) {
    displayType_ = type;
    // Index and page belong to the list that was on show, so both start anew.
    selectedIndex_ = 0;
    pageNo_ = 0;
}

// The outer maximum matters for an empty list: 0 pages give an upper bound of -1, which is raised
// to 0.
void PresentBoxListModel::setPageNo(int page) { pageNo_ = std::max(0, std::min(page, getMaxPageNum() - 1)); }

PresentBoxListModel::Presents PresentBoxListModel::getList() const {
    const Presents& all = shownList();
    const auto first = all.begin() + pageNo_ * kPageSize;
    // The last page may be short: with 23 entries, page index 2 starts at 20 and takes min(10, 3)
    // = 3. The start is in range because `pageNo_` was clamped.
    return {first, first + std::min<std::ptrdiff_t>(kPageSize, all.end() - first)};
}

// A size of 0 or less, as when the box names none, sets no limit.
int PresentBoxListModel::getMostListed() {
    const int size = MConstantDao::getInstance()->getIntValue("mailbox.count");
    return size > 0 ? size - 1 : std::numeric_limits<int>::max();
}

int PresentBoxListModel::getListedCount() const {
    return std::min(static_cast<int>(getList().size()), getMostListed());
}

// The cap holds for the whole list here and for one page in `getListedCount`: a box size of 5 with
// 8 entries counts 4, and the first page lists 4.
int PresentBoxListModel::getMaxCount() const { return std::min(static_cast<int>(shownList().size()), getMostListed()); }

std::string PresentBoxListModel::getDispMaxCount() const {
    return getMaxCount() > 0 ? fmt::format("{} 件 {}ページ目", getMaxCount(), pageNo_ + 1) : "";
}

std::string PresentBoxListModel::getSelectedSerialId() const {
    const auto ids = getSelectedSerialIds();
    // The index is checked against the rows now listed, since the page may have shrunk since the
    // row was chosen; `std::ssize` keeps the comparison signed.
    return selectedIndex_ >= 0 && selectedIndex_ < std::ssize(ids) ? ids[selectedIndex_] : "";
}

std::vector<std::string> PresentBoxListModel::getSelectedSerialIds() const {
    const Presents page = getList();
    std::vector<std::string> ids;
    for (auto row = page.begin(); row != page.begin() + getListedCount(); ++row) {
        ids.push_back(std::to_string(row->serialId));
    }
    return ids;
}

PresentBoxListModel::Presents PresentBoxListModel::getRewardList() {
    return presentsFrom(PresentBoxApi::getInstance()->getResponseReceiveList());
}

bool PresentBoxListModel::isCantRecive() { return PresentBoxApi::getInstance()->getReciveErr(); }

bool PresentBoxListModel::isCantReciveMax() { return PresentBoxApi::getInstance()->getReciveErrMax(); }

std::int64_t PresentBoxListModel::getRewardItemRarity(Define::ObjectType type, Id id) {
    switch (type) {
        case Define::ObjectType::Item: return MItemDao::getInstance()->selectById(id).rarity;
        case Define::ObjectType::Equip: return MEquipDao::getInstance()->selectById(id).rarity;
        case Define::ObjectType::Food: return MFoodDao::getInstance()->selectById(id).rarity;
        case Define::ObjectType::Present: return MPresentDao::getInstance()->selectById(id).rarity;
        default: return 0;
    }
}

}  // namespace Scenes
