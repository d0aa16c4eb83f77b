/*
 * Binds, animates and creates small widgets that screens share. Timelines are started through
 * `UtilScene`, which stops the node's running actions first. The filter and the blank button are
 * returned without a parent, so the caller has to attach them, while page dots join their row at
 * once.
 */
#include "framework/base/Widgets.h"

#include "engine/graphics/ColorLayer.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Director.h"

namespace Scenes {

Button* bindButton(const Node* root, std::string_view name, ButtonAction action, ButtonOptions options) {
    auto* button = find<Button>(root, name);
    ButtonTouchHandler::attach(button, std::move(action), options);
    return button;
}

void playThen(Node* node, const std::string& file, std::string_view animation, Callback<> then, float speed) {
    // A null node or a missing file gives no timeline, and then `then` is never called.
    if (Timeline* timeline = UtilScene::playAnimationName(node, file, animation, false, speed)) {
        timeline->setLastFrameCallFunc(std::move(then));
    }
}

void showLooping(Node* node, bool shown, const std::string& file, float speed) {
    if (!node) return;
    // Needed when hiding as well, because an invisible node would otherwise keep its loop.
    node->stopAllActions();
    node->setVisible(shown);
    if (shown) UtilScene::playAnimationFrame(node, file, 0, true, speed);
}

Node* createSceneFilter(int opacity) {
    auto* filter = create<ColorLayer>(kBlack);
    filter->setName("sceneFilter");
    filter->setOpacity(opacity);
    return filter;
}

Button* createBlankButton(Size size) {
    constexpr auto kBlank = "Img/Common/default.png";
    auto* button = create<Button>(kBlank, kBlank, kBlank);
    button->setTouchEnabled(true);
    button->setScale9Enabled(true);
    button->setContentSize(size);
    return button;
}

void addPageDots(Node* row, int count) {
    constexpr int kPitch = 45;
    if (!row) return;
    const int halfRow = count * kPitch / 2;
    for (int index = 0; index < count; ++index) {
        // Created without a picture, which is left to the caller.
        auto* dot = create<Sprite>();
        dot->setPositionX(static_cast<float>(index * kPitch - halfRow));
        row->addChild(dot, 0, fmt::format("point{}", index));
    }
}

Size winSize() { return Director::getInstance()->getWinSize(); }

}  // namespace Scenes
