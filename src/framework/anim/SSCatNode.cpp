/*
 * Joins the cat's model and view and runs the timers for its stay and its speech. `createModule`
 * wires the view's events to the node's callbacks, and `createCat` then fills the model before the
 * view builds the cat. Taps read the cat's id when they happen.
 */
#include "framework/anim/SSCatNode.h"

#include "util/UtilTool.h"

namespace Scenes {

namespace {

constexpr float kBalloonSeconds = 5;
constexpr float kStayCheckInterval = 1;
constexpr auto kStayKey = "SSCatNode";

}  // namespace

void SSCatNode::createModule() {
    initModule();
    SSCatView* view = getView();
    view->userDataCallback = [this](auto* player, auto* data) { onUserData(player, data); };
    view->animEndCallback = [this] { onAnimEnd(); };
    view->tapCallback = [this] { onTap(getModel()->getCatId()); };
    view->longPressCallback = [this] { onLongPress(getModel()->getCatId()); };
}

void SSCatNode::createCat(Id catId, bool dressed) {
    getModel()->getCatData(catId);
    getView()->createCat(dressed);
}

void SSCatNode::releaseCat() {
    onRelease(getModel()->getCatId());
    getView()->releaseCat();
}

void SSCatNode::showTimer(UnixTime endTime) {
    const auto check = [this, endTime] {
        if (Util::UtilTool::getElapsedTime(static_cast<double>(endTime)) < 0) return;
        unschedule(kStayKey);
        releaseCat();
    };
    // Scheduled before the first check, so that a time already past both stops the timer and
    // releases the cat at once.
    schedule(kStayKey, kStayCheckInterval, check);
    check();
}

void SSCatNode::showBalloon() {
    const auto interval = static_cast<float>(getModel()->getMCharacter().word_interval);
    // An interval of 0 leaves the cat silent. The separate key keeps this timer apart from the one
    // that closes the balloon.
    if (interval > 0) schedule("showBalloonAuto", interval, [this] { showBalloon(getModel()->getMessage()); });
}

void SSCatNode::showBalloon(const std::string& text) {
    scheduleOnce("showBalloon", kBalloonSeconds, [this] { getView()->closeBalloon(); });
    getView()->showBalloon(text);
}

}  // namespace Scenes
