// The popups that the home opens.

#include "data/player/TMission.h"
#include "framework/Prelude.h"
#include "framework/bars/HeaderLayer.h"
#include "framework/bars/MenuBarLayer.h"
#include "framework/base/ScreenTable.h"
#include "framework/popup/PopupInitNaviNode.h"
#include "net/MissionApi.h"
#include "scenes/home/CameraManager.h"
#include "scenes/home/CatManager.h"
#include "scenes/home/GrowFieldNode.h"
#include "scenes/home/GrowInfoLayer.h"
#include "scenes/home/HomeView.h"
#include "scenes/home/PopupCatMsgNode.h"
#include "scenes/home/PopupCatNode.h"
#include "scenes/home/PopupLoginBonusNode.h"
#include "scenes/items/ItemListNode.h"
#include "scenes/mission/MissionOrderListNode.h"
#include "scenes/shop/PresentBoxListNode.h"
#include "scenes/title/InfomationLayer.h"
#include "scenes/tutorial/TutorialManager.h"

namespace Scenes {
namespace {

// The popups are added to the owner under these names, so that later calls can find an open one or
// notice that it has gone.
constexpr const char* kBalloonName = "GrowInfoLayer";
constexpr const char* kCatPopupName = "popupCatNode";
constexpr const char* kCameraName = "cameraManager";
constexpr int kHeardFirstOrder = 11;
constexpr Id kPresentsWaitingVoice = 990070;

GrowInfoView::BalloonTailPos tailFor(Vec2 marker) {
    using enum GrowInfoView::BalloonTailPos;
    // The offset's signs choose the tail: (-40, -10) gives RightTop, (-40, 30) gives RightBottom,
    // and (0, -10) gives LeftBottom. A field without a marker has the offset (0, 0) and so gets
    // LeftBottom as well.
    if (marker.x >= 0 || marker.y == 0) return LeftBottom;
    return marker.y < 0 ? RightTop : RightBottom;
}

}  // namespace

void HomeView::showPopupCat(Id catId) {
    // A tap on another cat is ignored while a cat's popup is open.
    if (owner()->getChildByName(kCatPopupName)) return;
    auto* popup = PopupCatNode::createNode();
    popup->setName(kCatPopupName);
    popup->setCatId(catId);
    popup->closeCallback = [] {
        CatManager::getInstance()->updateCat();
        if (UserData::getInstance()->getTutorialCheckPoint() == kHeardFirstOrder) TutorialManager::advance();
    };
    open(popup);
    if (!UserData::getInstance()->isTutorial()) showInitNaviCatInfo();
}

void HomeView::updatePopupCat() {
    if (auto* popup = probe<PopupCatNode>(owner(), kCatPopupName)) popup->changeBackGround();
}

void HomeView::pressedFeeding() {
    // The menu bar closes even when an open popup then stops the rest.
    MenuBarManager::close();
    if (UtilScene::isPopupNode()) return;
    auto* foods = ItemListNode::createNode();
    foods->setUseFoodLayout();
    foods->listClosedCallback = [this] { HeaderManager::updateHeader(owner()); };
    foods->useFoodCallback = [this](const DataBase::MFood&) {
        // The cats are cleared away before the new food is drawn. The chosen food is not needed
        // here, since setManma takes no argument and leaves the drawing to CatManager.
        CatManager::getInstance()->removeAllCat();
        setManma();
    };
    open(foods);
}

void HomeView::setManma() { CatManager::getInstance()->showStayFood(); }

void HomeView::pressedCamera() {
    MenuBarManager::close();
    if (UtilScene::isPopupNode()) return;
    // A camera left from an earlier press is released before another one takes its name.
    if (auto* former = probe<CameraManager>(owner(), kCameraName)) former->releaseCamera();
    auto* camera = create<CameraManager>();
    camera->setName(kCameraName);
    camera->setScene(owner());
    open(camera);
    camera->showPopupOptoin();
}

void HomeView::showCatMsgPopupWindow() {
    if (UtilScene::isPopupNode()) return;
    open(PopupCatMsgNode::createNode());
    // The messages count as seen as soon as the popup opens, and the redraw hides the button that
    // led here.
    getModel()->isCatMsgCount = false;
    setupCountIconArea();
}

void HomeView::showMissionPopupWindow() {
    if (UtilScene::isPopupNode()) return;
    auto* list = MissionOrderListNode::createNode();
    list->closeCallback = [this] { onMissionsClosed(); };
    open(list);
}

void HomeView::onMissionsClosed() {
    CatManager::getInstance()->updateCat();
    auto* api = Network::MissionApi::getInstance();
    // Fields that missions have unlocked open only now, when the list closes. Ids without a field
    // are passed over, and the list of ids is emptied afterwards so that the next closing does not
    // unlock them again.
    for (const Id growId : api->getUnlockGrowIds()) {
        if (GrowFieldNode* field = fieldOf(growId)) field->unlock();
    }
    api->setUnlockGrowIds({});
    HeaderManager::updateHeader(owner());
    // While new missions remain, the old count stays and keeps the badge in place.
    if (DataBase::TMissionDao::getInstance()->isNewMission()) return;
    getModel()->newMissionCount = 0;
    setupCountIconArea();
}

void HomeView::showPresentPopupWindow() {
    if (UtilScene::isPopupNode()) return;
    if (getModel()->presentCount > 0) {
        Sound::SoundManager::getInstance()->playSEVoice(Sound::voiceName(Sound::VOICE, kPresentsWaitingVoice));
    }
    auto* box = PresentBoxListNode::createNode();
    box->closeCallback = [this] {
        // The count is read again before the badge is redrawn, so a box that was only partly
        // emptied keeps its badge.
        getModel()->updatePresentBoxCount();
        setDispPresentBox();
        HeaderManager::updateHeader(owner());
    };
    open(box);
}

void HomeView::showLoginBonus() {
    auto* card = PopupLoginBonusNode::createNode();
    // This callback leads to HomeScene::showPopup and so to the next step of the chain. Without it
    // the chain would stop here and the cats would not come.
    card->closeCallback = popupCloseCallback;
    open(card);
}

void HomeView::showEventLoginBonus() {
    auto* card = PopupEventLoginBonusNode::createNode();
    card->closeCallback = popupCloseCallback;
    open(card);
}

void HomeView::showInfomation() {
    auto* news = InfomationLayer::createLayer();
    news->closeCallback = popupCloseCallback;
    open(news);
}

void HomeView::showInitNaviTutorial() { showGuideOnce(NaviType::Tutorial, owner()); }

void HomeView::showInitNaviHarvest() { showGuideOnce(NaviType::Harvest, owner()); }

void HomeView::showInitNaviCatInfo() { showGuideOnce(NaviType::CatInfo, owner()); }

void HomeView::showGrowInfoPopup(Id growId) {
    MenuBarManager::close();
    const Node* marker = widget(fmt::format("baloonPos{}", growId));
    const Vec2 offset = marker ? marker->getPosition() : Vec2();

    auto* balloon = GrowInfoLayer::createLayer();
    balloon->setName(kBalloonName);
    // setup loads the balloon's scene, so it has to precede setBallonPosition, which measures the
    // loaded balloon and sets its tail.
    balloon->setup(growId);
    balloon->coinShortageCallback = [this] { showHarvestTollCoinPopup(); };
    balloon->useCoinCallback = [this, growId](UseCoinType type) { showHarvestUseCoinConfirmPopup(growId, type); };
    balloon->setBallonPosition(tailFor(offset), marker ? marker->convertToWorldSpace(offset) : Vec2());
    balloon->openBallon();
    open(balloon);
}

void HomeView::showHarvestUseCoinConfirmPopup(Id growId, UseCoinType type) {
    // The cost is looked up again by id rather than taken from the balloon, which may close by
    // itself while the question is open. With 50 coins and a cost of 20 the message ends in 50 ⇨
    // 30. checkUseMoney has already compared the two, so the rest is not negative when the
    // question opens.
    const int cost = harvestCost(DataBase::MGrowDao::getInstance()->selectById(growId), type);
    const int owned = UserData::getInstance()->getTollCoin();
    const std::string message = fmt::format("こばん{}を使って\n{}の収穫を行いますか？\n\n所持 {} ⇨ {}",
                                            tollCoinText(cost), type == UseCoinType::Max ? fullHarvestText() : "１個",
                                            tollCoinText(owned), tollCoinText(owned - cost));
    open(confirm(message, [this, growId, type] {
        // The balloon is searched for by name because its countdown may have removed it before the
        // player answers.
        if (auto* balloon = probe<GrowInfoLayer>(owner(), kBalloonName)) balloon->closeBallon();
        harvestUseCoinCallback(growId, type);
    }));
}

void HomeView::showHarvestTollCoinPopup() {
    confirm("こばんが不足しています。\nこばんを購入しますか？",
            [this] { open(ScreenTable::getInstance()->createCoinShop()); });
}

void HomeView::showHarvestUseCoinPopup(Id growId) {
    // This runs after the harvest request has completed, and the balance is read at that point.
    const std::string owned = tollCoinText(UserData::getInstance()->getTollCoin());
    auto* popup = PopupNode::createNotice("", fmt::format("収穫を行いました。\n\n所持 {}", owned));
    popup->btnCenterCallback = [this, popup] {
        HeaderManager::updateHeader(owner());
        popup->closePopup();
    };
    // The field is harvested only when the notice has closed, so its own end callback, with the
    // popups that may follow, does not run under the notice.
    popup->closedCallback = [this, growId] { useCoinHarvest(growId); };
    open(popup);
}

void HomeView::useCoinHarvest(Id growId) {
    if (GrowFieldNode* field = fieldOf(growId)) field->harvest();
}

void HomeView::showTruncationPopup() {
    open(PopupNode::createNotice("", "素材が所持数の上限を超えたため、\n収穫できなかったアイテムがあります。"));
}

}  // namespace Scenes
