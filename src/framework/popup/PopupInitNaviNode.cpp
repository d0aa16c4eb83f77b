/*
 * Shows the picture guide for a screen, as one still image or as pages to swipe. `showGuideOnce`
 * checks the stored key, and `load` sends the request; when that completes, the pages are counted
 * and the popup is filled. Until then the popup stands with both of its bodies hidden. The model's
 * page count decides which body is kept, and its selected index drives the dots and arrows.
 */
#include "framework/popup/PopupInitNaviNode.h"

#include "engine/services/FileUtils.h"
#include "framework/popup/PopupNode.h"
#include "framework/widgets/Lists.h"
#include "net/InitNaviApi.h"
#include "net/StoredKeys.h"

namespace Scenes {
namespace {

constexpr const char* kArrowFile = "Scene/Common/Arrow/ArrowButtonNode.csb";

std::string dotName(int page) { return fmt::format("point{}", page); }

}  // namespace

std::string PopupInitNaviModel::pagePath(int page) const {
    // Both numbers in the file name count from 1: Harvest is 1 in the enum, so its page 0 is
    // "navi2_1.png".
    return fmt::format("Img/InitNavi/navi{}_{}.png", static_cast<int>(naviType) + 1, page + 1);
}

void PopupInitNaviModel::countPages() {
    // Stops at the first gap. With pictures 1, 2 and 4 on the device the guide has 2 pages.
    maxPageCount = 0;
    while (FileUtils::getInstance()->isFileExist(pagePath(maxPageCount))) ++maxPageCount;
}

void PopupInitNaviView::initView() {
    PopupNode* popup = PopupNode::createNode();
    popup->setName("PopupInitNavi");
    popup->addContent(load("Scene/InitNavi/PopupInitNaviNode.csb"), PopupType::Large, true, "");
    popup->setCatVisible(false);
    owner()->addChild(popup);
    setVisible("onePageNode", false);
    setVisible("multhPageNode", false);
}

void PopupInitNaviView::setup() {
    const bool single = getModel()->maxPageCount == 1;
    Node* unused = probe(root(), single ? "multhPageNode" : "onePageNode");
    // A slow answer may find the popup closed and gone.
    if (!unused) return;
    // The two bodies share one popup, so the one not needed is taken out for good. A count of 0
    // must not get here, as it would be treated as many pages.
    unused->removeFromParent();
    single ? setupOnePage() : setupMultiPage();
}

void PopupInitNaviView::setupOnePage() {
    setVisible("onePageNode", true);
    setImage("img", getModel()->pagePath(0));
}

void PopupInitNaviView::setupMultiPage() {
    setVisible("multhPageNode", true);
    auto* pages = widget<PageView>("pageView");
    Node* dots = widget("listPointNode");
    if (!pages || !dots) return;

    const int count = getModel()->maxPageCount;
    for (int index = 0; index < count; ++index) {
        auto* page = create<Layout>(pages->getContentSize());
        auto* picture = create<Sprite>(std::string_view(getModel()->pagePath(index)));
        picture->setPosition(page->getContentSize().center());
        page->addChild(picture);
        pages->addPage(page);
    }
    addPageDots(dots, count);
    pages->addEventListener(whileAlive([this](int page) { pageViewEvent(page); }));
    // No page has been turned yet, so the first one is reported by hand to set the dots and
    // arrows.
    pageViewEvent(0);
}

void PopupInitNaviView::pageViewEvent(int page) {
    // Drops an index outside the pages, which would otherwise leave no dot lit.
    if (page < 0 || page >= getModel()->maxPageCount) return;
    getModel()->selectedIndex = page;
    changeListIndex();
}

void PopupInitNaviView::changeListIndex() {
    const int selected = getModel()->selectedIndex;
    const int count = getModel()->maxPageCount;
    for (int page = 0; page < count; ++page) setImage(dotName(page), pageDotPath(page == selected));
    // An arrow shows only where there is a page to go to. Of 3 pages, the first has the right
    // arrow, the second both and the last the left one.
    showLooping(widget("arrowL"), selected > 0, kArrowFile, 1);
    showLooping(widget("arrowR"), selected < count - 1, kArrowFile, 1);
}

void PopupInitNaviNode::load(NaviType type) {
    getModel()->naviType = type;
    auto* api = Network::InitNaviApi::getInstance();
    // Set before the request goes out, so that the answer finds its handler. A guide without
    // pictures ends in `pressedClose` and never fills the popup.
    api->whenCompleted(this, [this] {
        getModel()->countPages();
        getModel()->maxPageCount == 0 ? pressedClose() : getView()->setup();
    });
    api->sendApi(static_cast<int>(type));
}

PopupInitNaviNode* showGuideOnce(NaviType type, Node* scene) {
    scene = UtilScene::orRunningScene(scene);
    // A key that was never written reads as false, so the guide opens. Null also comes back when
    // there is no scene to put it on.
    if (!scene || UserDefault::getInstance()->getBoolForKey(Network::guideReadKey(static_cast<int>(type)), false))
        return nullptr;
    PopupInitNaviNode* guide = PopupInitNaviNode::createNode();
    guide->load(type);
    scene->addChild(guide, ZOrder::kPopup);
    return guide;
}

}  // namespace Scenes
