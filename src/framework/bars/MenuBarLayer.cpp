/*
 * Builds the fold-out bar and turns its presses into scene changes and popups. Loading the scene
 * file binds the menu buttons to one shared callback with their index, and the layer then points
 * that callback at a table whose entries hold the function to run. Opening and closing both pass
 * through one slide, which locks the buttons until the animation has ended. Code elsewhere reaches
 * the bar through the manager functions, which look it up by name and do nothing when there is
 * none.
 */
#include "framework/bars/MenuBarLayer.h"

#include "data/player/TStory.h"
#include "framework/Prelude.h"
#include "framework/bars/HeaderLayer.h"
#include "framework/base/Cursol.h"
#include "framework/base/ScreenTable.h"
#include "framework/base/Voices.h"
#include "net/CatListApi.h"
#include "net/StoredKeys.h"

namespace Scenes {
namespace {

using MenuBtnId = MenuBarView::MenuBtnId;
using Network::CatListApi;

constexpr const char* kFile = "Scene/Common/MenuBarLayer.csb";
constexpr const char* kToggle = "btnAnimation";

void playTap() { Sound::SoundManager::getInstance()->playSE(Sound::SE_TAP); }

/// During the tutorial only the navigator and the first cat speak.
void speak(std::vector<std::string> always, const std::vector<CatVoice>& whenOwned) {
    // In the tutorial the list of extra voices is passed empty, so only those in the first list
    // are left to play.
    playVoice(std::move(always), UserData::getInstance()->isTutorial() ? std::vector<CatVoice>() : whenOwned);
}

// A press for the screen already showing ends at once: no sound, no voice and no scene change.
void goTo(SceneId id, const Callback<>& before = {}) {
    if (UtilScene::getInstance()->getNowSceneId() == id) return;
    playTap();
    // Runs ahead of the scene change, so that what it sets, such as the cat chosen for the album,
    // is in place when the change is asked for.
    before();
    UtilScene::getInstance()->replaceScene(id, true);
}

void chooseFavoriteCat() { CatListApi::getInstance()->setCharId(UserData::getInstance()->getFavoriteCharId()); }

void goToQuest() { goTo(SceneId::QUEST); }

void goToAtelier() {
    goTo(SceneId::ATELIER, [] { speak({"/990010", "/10010"}, {{4, "/40010"}}); });
}

void goToGacha() {
    goTo(SceneId::GACHA, [] {
        speak({"/990060"}, {{2, "/20060"}, {3, "/30060"}, {4, "/40060"}, {5, "/50060"}, {8, "/80060"}});
    });
}

void goToAlbum() { goTo(SceneId::CAT_LIST_TOP, chooseFavoriteCat); }

// The cat detail screen has more than one page under a single scene id, so the detail type is
// compared as well. goTo cannot serve here: it would refuse the step from another detail page to
// this one, because the id stays the same.
void goToClothes() {
    const bool onDetail = UtilScene::getInstance()->getNowSceneId() == SceneId::CAT_DETAIL;
    if (onDetail && CatListApi::getInstance()->getDetailType() == CatListApi::DetailType::Equip) return;
    playTap();
    speak({}, {{2, "/21023"}, {3, "/31023"}, {7, "/71023"}, {8, "/81023"}});
    chooseFavoriteCat();
    CatListApi::getInstance()->setDetailType(CatListApi::DetailType::Equip);
    UtilScene::getInstance()->replaceScene(SceneId::CAT_DETAIL, !onDetail, true);
}

// The widget's name need not match the enumerator. MenuBtnId::Gacha has the value 2, and entry 2
// is the widget "btnClothes" with goToGacha, while Equip is 3 and leads to goToClothes.
struct Entry {
    const char* button;
    void (*act)();
};

// In the order of MenuBtnId.
constexpr std::array<Entry, 7> kEntries{{
    {"btnQuest", goToQuest},
    {"btnAtelier", goToAtelier},
    {"btnClothes", goToGacha},
    {"btnEquip", goToClothes},
    {"btnShop", MenuBarView::showPopupShop},
    {"btnChara", goToAlbum},
    {"btnMenu", MenuBarView::showMenuPopupWindow},
}};

// The enumerator's value is the index, so the enum and the table must change together. A value
// past the last entry makes at() throw.
const Entry& entryOf(MenuBtnId id) { return kEntries.at(static_cast<std::size_t>(id)); }

/// Opens what `make` makes under that name, unless it is open already.
void openOnce(const std::string& name, const Callback<Node*()>& make) {
    // Checked before `make` is called, so a second press neither builds another popup nor repeats
    // side effects such as the shop greeting.
    if (UtilScene::isExistPopupNodeByName(name)) return;
    playTap();
    // The check above finds the popup by this name on the next press.
    if (Node* popup = addToScene(make(), ZOrder::kMenuPopup)) popup->setName(name);
}

}  // namespace

bool MenuBarModel::isNewStory() { return DataBase::TStoryDao::getInstance()->countNewStory() > 0; }

// A stored time of zero or less counts as waiting. Otherwise the draw waits when the stored time
// lies outside the span of the two clock times: a play inside it hides the badge, one from before
// 0:00:00 shows it.
bool MenuBarModel::isFreeGachaWaiting() {
    const double playedAt = UserDefault::getInstance()->getDoubleForKey(Network::kFreeGachaPlayTimeKey);
    return playedAt <= 0 || !UtilTool::betweenUnixTime(UtilTool::convertUnixTimehhmmss("0:00:00"),
                                                       UtilTool::convertUnixTimehhmmss("23:59:59"), playedAt);
}

void MenuBarView::initView() {
    Node* bar = loadIntoOwner(kFile);
    if (!bar) return;
    bar->setName("csbMenuBar");
    owner()->setContentSize(bar->getContentSize());
    // Puts the bar against the right edge: in a window 1136 wide, a bar 200 wide gets x = 936.
    owner()->setPositionX(winSize().width - bar->getContentSize().width);
    initBtn();
    updateView();
    UtilScene::playAnimationName(widget("node"), kFile, "stay", false, kHalfSpeed);
}

void MenuBarView::initBtn() {
    for (std::size_t i = 0; i < kEntries.size(); ++i) {
        // Binds the address of menuCallback, which is still empty here, because createModule fills
        // it only after initView. The button's own sound is off since the functions in the table
        // play the tap themselves, and only when they have something to do.
        bind(kEntries[i].button, {&menuCallback, static_cast<MenuBtnId>(i)}, {.sound = Sound::SE_NONE});
    }
    bind(kToggle, &toggleCallback);
}

void MenuBarView::updateView() {
    // In the tutorial this is false and && stops there, so neither the stored play time nor the
    // story table is read.
    const bool badges = !UserData::getInstance()->isTutorial();
    showLooping(widget("gachaBadge"), badges && MenuBarModel::isFreeGachaWaiting(), kBadgeFile);
    showLooping(widget("storyBadge"), badges && MenuBarModel::isNewStory(), kStoryBadgeFile);
}

void MenuBarView::openMenuBar() {
    // slide sets open_ before the animation starts, so a second call during the opening is ignored
    // too.
    if (open_) return;
    updateView();
    slide(true, [this] { endOpenAnimation(); });
}

void MenuBarView::closeMenuBar() {
    // The tutorial opens the bar as the only way on, and the player could not open it again.
    if (open_ && !UserData::getInstance()->isTutorial()) slide(false, [this] { endCloseAnimation(); });
}

// open_ tells where the bar is heading, not whether it has arrived. The buttons, the toggle
// included, stay locked until `then` runs, which is where they are unlocked.
void MenuBarView::slide(bool open, Callback<> then) {
    open_ = open;
    lockAll();
    playThen(widget("node"), kFile, open ? "open" : "close", std::move(then), kHalfSpeed);
    setImage("imgBar",
             open ? "Img/Common/Menubar/btn_sidemenu_bar_open.png" : "Img/Common/Menubar/btn_sidemenu_bar_close.png");
}

void MenuBarView::endOpenAnimation() {
    // In the tutorial the lock set by slide stays in force, so only a button unlocked on its own,
    // as steerTo does, can be pressed.
    if (!UserData::getInstance()->isTutorial()) unlockAll();
}

void MenuBarView::lock(MenuBtnId id) { setEnabled(entryOf(id).button, false, false); }

void MenuBarView::unlock(MenuBtnId id) { setEnabled(entryOf(id).button, true, false); }

void MenuBarView::setAllEnabled(bool enabled) {
    for (const Entry& entry : kEntries) setEnabled(entry.button, enabled, false);
    setEnabled(kToggle, enabled, false);
}

// The order matters: opening locks everything, so the one button must be unlocked afterwards. If
// the bar is already open, openMenuBar returns early and the other buttons keep the state they
// had.
void MenuBarView::steerTo(MenuBtnId id) {
    openMenuBar();
    unlock(id);
    pointAt(widget(entryOf(id).button), kCursolName, CursolType::Right);
}

void MenuBarView::showPopupShop() {
    openOnce("PopupShopNode", [] {
        playShopVoice();
        return ScreenTable::getInstance()->createShop();
    });
}

void MenuBarView::showMenuPopupWindow() {
    openOnce("MainMenuLayer", [] {
        // Made before the menu, whose close callback needs the pointer.
        PopupNode* popup = PopupNode::createNode();
        Node* menu = ScreenTable::getInstance()->createMainMenu([popup] { popup->closePopup(); });
        popup->addContent(menu, PopupType::Large, true, "メニュー");
        return popup;
    });
}

void MenuBarLayer::createModule() {
    // Runs initView, which binds the addresses of the two callbacks. They can therefore be filled
    // afterwards, and replaced later, without binding the buttons again.
    initModule();
    // findView looks for the layer under this name.
    setName(kName);
    getView()->toggleCallback = [this] { getView()->touchMenuBar(); };
    getView()->menuCallback = [](MenuBtnId id) { entryOf(id).act(); };
}

MenuBarView* MenuBarManager::findView(Node* root) {
    const auto* bar = probe<MenuBarLayer>(UtilScene::orRunningScene(root), MenuBarLayer::kName);
    return bar ? bar->getView() : nullptr;
}

void MenuBarManager::updateMenuBar(Node* root) {
    if (MenuBarView* view = findView(root)) view->updateView();
}

void MenuBarManager::lock() {
    if (MenuBarView* view = findView()) view->lockAll();
}

void MenuBarManager::unlock() {
    if (MenuBarView* view = findView()) view->unlockAll();
}

void MenuBarManager::open() {
    if (MenuBarView* view = findView()) view->openMenuBar();
    // openMenuBar refreshes the badges only when the bar was closed. This call covers a bar that
    // was already open.
    updateMenuBar();
}

void MenuBarManager::close() {
    if (MenuBarView* view = findView()) view->closeMenuBar();
}

void MenuBarManager::setVisible(bool visible, Node* root) {
    if (MenuBarView* view = findView(root)) view->owner()->setVisible(visible);
}

}  // namespace Scenes
