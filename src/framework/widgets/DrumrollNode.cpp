/*
 * Runs a full-screen picker for one row of a scrolling list. The node stores the rows in the model
 * and has the view rebuild its list; "OK" works out the middle row from the scroll position and
 * passes it up through both `selectCallback`s. Rows must be set before a start index, since the
 * jump needs items to land on. The view starts transparent, and `busy_` keeps its fades from
 * overlapping.
 */
#include "framework/widgets/DrumrollNode.h"

#include "framework/Prelude.h"

namespace Scenes {
namespace {

constexpr float kFadeSeconds = 0.5f;
constexpr float kRowFontSize = 32;
constexpr int kRowsFromMiddleToBottom = 3;
// A snapped list rests exactly on the border between two answers, where rounding must not tip it over.
constexpr float kRoundingSlack = 0.01f;

Layout* createRow(const std::string& string, int index, Size size) {
    // Styled first, so that the row's own place below replaces the styler's downward shift.
    auto* text = create<Text>();
    UtilScene::setupCommonPropText(text);
    text->setTextColor(kWhite);
    text->setTouchEnabled(true);
    text->setFontSize(kRowFontSize);
    text->setTextAreaSize(size);
    text->setTextAlignment(HAlign::Center, VAlign::Center);
    text->setString(string);
    text->setPosition(size.center());
    text->setTag(index);

    auto* row = create<Layout>(size);
    row->setTouchEnabled(true);
    row->addChild(text);
    return row;
}

}  // namespace

void DrumrollView::initView() {
    if (!loadIntoOwner("Scene/Common/DrumrollNode.csb")) return;
    root()->setName("drumrollNode");
    owner()->setPosition({winSize().width / 2, 0});
    owner()->setOpacity(0);
    UtilScene::setContensSize(root(), "btnBk", winSize());
    if (Node* picker = widget("nodeItem")) picker->setPosition(winSize().center());
    bind("btnBk", &closeCallback, {.sound = Sound::SE_NONE});
    if (auto* ok = widget<Button>("btnOk")) {
        ok->addTouchEventListener(whileAlive([this](Widget*, TouchEventType type) {
            if (type == TouchEventType::Ended) decide();
        }));
    }
}

Size DrumrollView::rowSize() const {
    const Node* frame = widget("imgSelected");
    return frame ? frame->getContentSize() : Size();
}

void DrumrollView::setParam() {
    auto* list = widget<ListView>("listView");
    if (!list) return;
    list->removeAllItems();
    const Size size = rowSize();
    for (const std::string& row : getModel()->rows)
        list->pushBackCustomItem(createRow(row, list->getItemCount(), size));
}

void DrumrollView::initIndex(int index) {
    if (auto* list = widget<ListView>("listView")) list->jumpToItem(index, {0, 0});
}

void DrumrollView::decide() {
    Sound::SoundManager::getInstance()->playSE(Sound::SE_TAP);
    const auto* list = widget<ListView>("listView");
    // An empty list must stop here: `std::clamp` needs an upper bound that is not below the lower
    // one.
    if (!list || list->getItems().empty()) return;
    // The distance from the list's top down to the view's lower edge.
    const float depth = list->getInnerContainerSize().height + list->getInnerContainerPosition().y;
    // With five rows in sight and nothing scrolled, ceil(5 - 0.01) - 3 gives 2, the third row. One
    // row further down gives 3.
    const int middle = static_cast<int>(std::ceil(depth / rowSize().height - kRoundingSlack)) - kRowsFromMiddleToBottom;
    const int index = std::clamp(middle, 0, list->getItemCount() - 1);
    // The text is copied, because a callback that calls `setParam` replaces `rows` while the text
    // is still in use.
    selectCallback(index, std::string(getModel()->rows[static_cast<std::size_t>(index)]));
}

void DrumrollView::showDrumroll() {
    // During a fade the opacity stays as it is, or the picker would jump to transparent.
    if (!busy_) owner()->setOpacity(0);
    fade(act::fadeIn(kFadeSeconds), act::call([this] { busy_ = false; }));
}

void DrumrollView::closeDrumroll() { fade(act::fadeOut(kFadeSeconds), act::removeSelf()); }

// Showing clears `busy_` in `then`. Closing leaves it set, so no new fade can interrupt the
// removal.
void DrumrollView::fade(RefPtr<Action> change, RefPtr<Action> then) {
    if (std::exchange(busy_, true)) return;
    owner()->stopAllActions();
    owner()->runAction(act::sequence({std::move(change), std::move(then)}));
}

void DrumrollNode::createModule() {
    initModule();
    getView()->selectCallback = [this](int index, const std::string& text) { selectCallback(index, text); };
    // The node's own callback is looked up at each tap, so it may be set or replaced after
    // creation.
    getView()->closeCallback = [this] { closeCallback ? closeCallback() : closeDrumroll(); };
}

void DrumrollNode::setParam(std::vector<std::string> rows) {
    getModel()->rows = std::move(rows);
    getView()->setParam();
}

}  // namespace Scenes
