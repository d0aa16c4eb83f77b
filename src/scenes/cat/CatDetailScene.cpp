/*
 * Shows one cat's detail screen: a tab in the middle, the buttons that change it and a strip of
 * cats to switch to. CatListApi holds the tab to show, and the view reads it while it is built.
 * Choosing a cat stores its id there and then opens the same tab again through showDetailTab,
 * which the tab buttons call too. In the tutorial the back and tab buttons are left unbound.
 */
#include "scenes/cat/CatDetailScene.h"

#include <cmath>

#include "framework/Prelude.h"
#include "scenes/cat/CatDetailAlbumNode.h"
#include "scenes/cat/CatDetailHitoHukuNode.h"
#include "scenes/cat/CatDetailNoraHukuNode.h"
#include "scenes/cat/CatDetailProfNode.h"
#include "scenes/cat/CatDetailStillNode.h"
#include "scenes/tutorial/TutorialManager.h"

namespace Scenes {

using namespace DataBase;

namespace {

constexpr float kStripItemWidth = 90.3f;
constexpr int kStripItemsInView = 8;
constexpr float kCurrentIconScale = 1.15f;
constexpr float kStripRoundingError = 0.001f;

Node* createTab(DetailType tab) {
    switch (tab) {
        case DetailType::Profile: return CatDetailProfNode::createNode();
        case DetailType::Costume: return CatDetailHitoHukuNode::createNode();
        case DetailType::Equip: return CatDetailNoraHukuNode::createNode();
        case DetailType::Album: return CatDetailAlbumNode::createNode();
        case DetailType::Still: return CatDetailStillNode::createNode();
    }
    return nullptr;
}

bool canChoose(Id charId, DetailType tab) {
    // A navigator has only a profile, so it is grey on every other tab; another cat can be chosen
    // once it is introduced, whatever the tab.
    return isNavigator(charId) ? tab == DetailType::Profile : isIntroduced(charId);
}

Layout* createStripItem(Id charId, float height, bool choosable) {
    auto* item = create<Layout>(Size{kStripItemWidth, height});
    item->setTouchEnabled(true);
    auto* icon = create<ImageView>(fmt::format("Img/Cat/Thumb/icon_chara_{}.png", charId));
    icon->setPosition(item->getContentSize().at(kAnchorCenter));
    if (charId == currentCatId()) icon->setScale(kCurrentIconScale);
    if (!choosable) icon->setColor(StandCharaNode::kGray);
    item->addChild(icon, 0, "charIcon");
    return item;
}

/// A tab that the cat does not have is grey like any disabled button, and does not look chosen.
void closeTab(Button* tab) {
    if (!tab) return;
    keepTabPlain(tab);
    tab->setDisabledColor(Colors::kDisabled);
}

void goBack() { UtilScene::getInstance()->backPreScene(); }

}  // namespace

void CatDetailModel::initModel() {
    cat_ = currentCatData();
    stories_ = TStoryDao::getInstance()->getUserStoryList(currentCatId(), StoryType::Main);
}

void CatDetailView::setupViewInfo() {
    csbName = "Scene/CatList/CatDetailScene.csb";
    bgmName = Sound::BGM_CAT_GALLERY;
    showHeaderFlag = false;
}

void CatDetailView::initView() {
    BaseView::initView();
    const DetailType shown = CatListApi::getInstance()->getDetailType();
    showTab(shown);
    showStrip(shown);
    setCharaInfo();
}

void CatDetailView::setCharaInfo() { UtilScene::setText(charMenu(), "txtName", getModel()->getCharData().first.name); }

void CatDetailView::initBtn() {
    bind("btnHome", &homeCallback);
    if (isTutorial()) return;
    bind("btnBack", &backCallback);
    for (const auto& [name, tab] : kDetailButtons) bind(name, {&selectTabCallback, tab});
}

void CatDetailView::showTab(DetailType shown) {
    UtilScene::addChildNode(root(), "nodeBase", createTab(shown));
    if (shown == DetailType::Still) {
        for (const char* name : {"nodeCharMenu", "nodeMenu", "bgZukan"}) setVisible(name, false);
    }
    const bool navigator = isNavigator(currentCatId());
    for (const auto& [name, tab] : kDetailButtons) {
        // The shown tab is tested first, so that a navigator's Profile is disabled as the chosen
        // one and its other tabs go grey.
        if (tab == shown) {
            setEnabled(name, false);
        } else if (navigator && tab != DetailType::Profile) {
            closeTab(widget<Button>(name));
            setEnabled(name, false);
        }
    }
}

void CatDetailView::showStrip(DetailType shown) {
    strip_ = find<ListView>(charMenu(), "listViewChar");
    if (!strip_) return;
    const std::vector<CharData> cats = TCharacterDao::getInstance()->getCatListCharData();
    for (const auto& [cat, owned] : cats) {
        strip_->pushBackCustomItem(
            createStripItem(cat.char_id, strip_->getContentSize().height, canChoose(cat.char_id, shown)));
    }
    // Holds a copy of the cats, because the callback outlives this method and needs them in the
    // order of the items to turn an index into a cat.
    strip_->onItemSelected(whileAlive([this, cats, shown](int index) {
        Sound::SoundManager::getInstance()->playSE(Sound::SE_TAP);
        const Id charId = cats[index].first.char_id;
        if (canChoose(charId, shown) && charId != currentCatId()) selectCatCallback(charId);
    }));
    showArrow("btnLeft", 1);
    showArrow("btnRight", -1);
}

void CatDetailView::showArrow(std::string_view name, int step) {
    Node* arrow = widget(name);
    showLooping(arrow, strip_->getItemCount() > kStripItemsInView, kArrowButtonFile, 0);
    bindButton(arrow, "btn", whileAlive([this, step] { scrollStrip(step); }));
}

void CatDetailView::scrollStrip(int step) {
    // The container moves to negative x as the strip scrolls: at -180.6 two items of 90.3 have
    // passed, and the result is 2.
    const float scrolled = -strip_->getInnerContainerPosition().x / kStripItemWidth;
    // A strip at rest on an item stands a rounding error off it, which must not count as a part of an item.
    if (step > 0) {
        // Forward from 2.4 the first item is 2 and the strip goes to 3; a rest read as 1.9995 also
        // counts as 2. With 12 cats it stops at item 4, which puts the last 8 in view.
        const int first = static_cast<int>(scrolled + kStripRoundingError);
        if (first < strip_->getItemCount() - kStripItemsInView) strip_->scrollToItem(first + 1, {0, 0});
    } else {
        // Backwards the value is rounded up, so 2.4 gives 3 and the strip goes to 2. A rest read
        // as 2.0005 must count as 2, or the strip would aim at 2 and hardly move.
        const int first = static_cast<int>(std::ceil(scrolled - kStripRoundingError));
        if (first > 0) strip_->scrollToItem(first - 1, {0, 0});
    }
}

void CatDetailScene::createModule() {
    CatDetailView* view = getView();
    view->homeCallback = [] { UtilScene::getInstance()->replaceScene(SceneId::HOME, true); };
    view->backCallback = goBack;
    view->selectTabCallback = showDetailTab;
    view->selectCatCallback = [](Id charId) {
        // The cat is stored before the tab opens, so that the new screen is built for it.
        CatListApi::getInstance()->setCharId(charId);
        showDetailTab(CatListApi::getInstance()->getDetailType());
    };
    TutorialManager::enterScene(this, false);
    backKeyCallback = [this] {
        // The back key closes an open popup first; only without one does it leave the screen, and
        // in the tutorial it then does nothing.
        closePopupOr([] {
            if (!isTutorial()) goBack();
        });
    };
}

}  // namespace Scenes
