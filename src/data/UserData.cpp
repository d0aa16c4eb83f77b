/*
 * Keeps the player's coin counts, favourite cat and tutorial checkpoint in memory. Coins are
 * copies that change only through updateUserData or their setters, whereas tickets are read from
 * the item table on every call. The favourite cat is also written to the stored settings, from
 * which updateUserData restores it.
 */
#include "data/UserData.h"

#include "data/player/TItem.h"
#include "engine/services/UserDefault.h"
#include "util/UtilTool.h"

#include <algorithm>

namespace CommonData {
namespace {

using DataBase::TItemDao;
using Util::UtilTool;

constexpr const char* kFavoriteCatKey = "favoriteCatId";
constexpr int kFirstCatId = 1;
constexpr int kMostCoinsShown = 9'999'999;
constexpr int kMostTicketsShown = 100;

}  // namespace

void UserData::updateUserData() {
    favoriteCharId_ = engine::UserDefault::getInstance()->getIntegerForKey(kFavoriteCatKey, kFirstCatId);
    tollCoin_ = TItemDao::getInstance()->selectTollCoin().second.item_num;
    freeCoin_ = TItemDao::getInstance()->selectFreeCoin().second.item_num;
}

int UserData::getGachaTicket() const { return TItemDao::getInstance()->selectTicket().second.item_num; }

std::string UserData::getDispTollCoin() const { return UtilTool::format3CommaString(tollCoin_, kMostCoinsShown) + "K"; }

std::string UserData::getDispFreeCoin() const { return UtilTool::format3CommaString(freeCoin_, kMostCoinsShown) + "J"; }

std::string UserData::getDispGachaTicket() const {
    return UtilTool::format3CommaString(getGachaTicket(), kMostTicketsShown) + "枚";
}

void UserData::setFavoriteCharId(Id charId) {
    // Ids such as 0 or -1 become 1, so that no invalid choice is stored.
    favoriteCharId_ = std::max<Id>(charId, kFirstCatId);
    engine::UserDefault* settings = engine::UserDefault::getInstance();
    settings->setIntegerForKey(kFavoriteCatKey, static_cast<int>(favoriteCharId_));
    settings->flush();
}

void UserData::recommendPoint() {
    // The unknown mark is the largest int, so adding to it would overflow.
    if (checkPoint_ != kCheckPointUnknown) {
        ++checkPoint_;
    }
}

}  // namespace CommonData
