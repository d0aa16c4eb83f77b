/*
 * Fills the player's card from UserData and the master tables, and leads on to the two things that
 * can be changed from it. The name is changed in a popup laid over the card, which reports back so
 * that the card can redraw it. The favourite cat is chosen in another scene, so nothing has to be
 * refreshed here for it.
 */
#include "scenes/title/UserInfoNode.h"

#include "data/master/MCharacter.h"
#include "framework/Prelude.h"
#include "framework/bars/HeaderLayer.h"
#include "framework/widgets/ThumbManager.h"
#include "scenes/title/SettingsPopup.h"
#include "scenes/title/UserInfoNameNode.h"

namespace Scenes {

std::string UserInfoModel::getFavoriteCharName() {
    return DataBase::MCharacterDao::getInstance()->selectById(UserData::getInstance()->getFavoriteCharId()).name;
}

std::string UserInfoModel::birthdayText(const std::string& birthday) {
    constexpr std::size_t kYearDigits = 4;
    constexpr std::size_t kMonthDigits = 2;
    // Keeps substr from throwing on a short text: "19905" has 5 characters, fewer than 4 + 2, and
    // gives an empty text. Anything after the sixth character is ignored, so "19900512" gives 1990
    // and 5.
    if (birthday.size() < kYearDigits + kMonthDigits) return {};
    return fmt::format("{}年 {}月", textToInt(birthday.substr(0, kYearDigits)),
                       textToInt(birthday.substr(kYearDigits, kMonthDigits)));
}

void UserInfoView::initView() {
    openSettingsPopup(owner(), "UserInfoView", load("Scene/Option/UserInfoNode.csb"), "ユーザ情報");
    const UserData& user = *UserData::getInstance();
    showName();
    setText("txtUserIdValue", user.getUserId());
    setText("txtBirthValue", UserInfoModel::birthdayText(user.getBirthday()));
    setText("txtFavoriteCharaName", UserInfoModel::getFavoriteCharName());
    const SpriteFrame portrait = ThumbManager::getCatThumbTexture(user.getFavoriteCharId(), ThumbnailCat::Variant1);
    UtilScene::addChildNode(root(), "imgNode", create<Sprite>(portrait));
    bind("btnNameChange", &nameChangeCallback);
    bind("btnChangeFavorite", &changeFavoriteCallback);
}

void UserInfoView::showPopupName() {
    UserInfoNameNode* change = UserInfoNameNode::createNode();
    // The card stays beneath the popup, so its name label has to be read from UserData again after
    // a change.
    change->changedCallback = whileAlive([this] {
        showName();
        HeaderManager::updateHeader();
    });
    owner()->addChild(change);
}

void UserInfoView::showName() { setText("txtNameValue", UserData::getInstance()->getUserName()); }

void UserInfoNode::createModule() {
    initModule();
    getView()->nameChangeCallback = [this] { getView()->showPopupName(); };
    getView()->changeFavoriteCallback = [] { UtilScene::getInstance()->replaceScene(SceneId::CAT_LIST_TOP, true); };
}

}  // namespace Scenes
