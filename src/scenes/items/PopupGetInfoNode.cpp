/*
 * Tells the player where a material can be obtained and offers a button that goes there. The model
 * looks the item up first, then the view turns its acquisition kind into a place and a button
 * text. A garden item whose growing spot isn't open yet shows the mission that opens it instead of
 * the button.
 */
#include "scenes/items/PopupGetInfoNode.h"

#include "data/master/MConstant.h"
#include "data/player/TGrow.h"
#include "data/player/TMission.h"
#include "framework/Prelude.h"

namespace Scenes {

using namespace DataBase;

namespace {

struct Directions {
    std::string place;
    std::string button;
};

// An empty button text makes initView hide the button. QuestUnavailable keeps its button although
// no place is named.
Directions directionsTo(const MItem& item) {
    constexpr const char* kNowhere = "入手できる場所がありません。";
    switch (item.acquisition_id) {
        case AcquisitionType::Garden: return {item.acquisition, "裏庭へ"};
        case AcquisitionType::Quest: return {item.acquisition, "オツカイへ"};
        case AcquisitionType::QuestUnavailable: return {kNowhere, "オツカイへ"};
        default: return {kNowhere, ""};
    }
}

}  // namespace

void PopupGetInfoModel::setup(Id itemId) {
    item_ = MItemDao::getInstance()->selectById(itemId);
    // A record with a different id means the lookup failed, which leads to an error popup.
    if (item_.item_id != itemId) {
        UtilScene::getInstance()->showErrorPopup(SceneId::TITLE, "", "");
    } else if (isFromGarden()) {
        growId_ = MGrowDao::getInstance()->selectByItemId(itemId).grow_id;
    }
}

// Empty means nothing stands in the way: the item isn't from the garden, its spot is the
// tutorial's, or the player already has the spot.
std::string PopupGetInfoModel::getOpenCondition() const {
    if (!isFromGarden() || growId_ == MConstantDao::getInstance()->getInt64Value("tutorial.grow_id")) return {};
    if (TGrowDao::getInstance()->isById(growId_)) return {};
    return TMissionDao::getInstance()->selectGrowPointOpenMission(growId_).first.title;
}

void PopupGetInfoView::initView() {
    const MItem& item = getModel()->getItem();
    const Directions directions = directionsTo(item);
    PopupNode* popup = PopupNode::createNode();
    popup->addTextContent("Scene/Atelier/PopupGetItem.csb", PopupType::Middle, true, "入手場所", directions.place);
    owner()->addChild(popup);

    const std::string condition = getModel()->getOpenCondition();
    setVisible("nodeCondition", !condition.empty());
    setText("lblCondition", condition);
    bind("btn", &goCallback);
    UtilScene::setBMTitleButton(root(), "btn", directions.button, "lbl");
    setVisible("btn", condition.empty() && !directions.button.empty());
    setEnabled("btn", condition.empty(), false);
}

void PopupGetInfoNode::createModule() {
    getView()->goCallback = [this] {
        UtilScene::getInstance()->replaceScene(getModel()->isFromGarden() ? SceneId::HOME : SceneId::QUEST, true);
    };
}

void PopupGetInfoNode::load(Id itemId) {
    getModel()->setup(itemId);
    getView()->initView();
}

}  // namespace Scenes
