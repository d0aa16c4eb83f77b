/*
 * Builds a modal dialog from plain shapes and text and sees to it that it ends with a single
 * outcome. `open` makes the card and puts it on the running scene; buttons and a countdown are
 * then added to the result. Buttons, back key and countdown end it through `close`, and `onExit`
 * covers a scene that goes away. Both check and set `closed_`, so the first to come decides.
 */
#include "desktop/phone/Dialog.h"

#include <algorithm>
#include <limits>

#include "engine/graphics/ColorLayer.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/NineSlice.h"
#include "engine/scene/Director.h"

using namespace engine;

namespace desktop {
namespace {

constexpr Color kShade{20, 24, 32, 170};
constexpr Color kPaper{250, 251, 253};
constexpr Color kInk{44, 52, 66};
constexpr Color kAccent{62, 134, 214};
constexpr Color kQuiet{138, 148, 164};

constexpr Size kCardSize{760, 440};
constexpr Size kButtonSize{260, 76};
constexpr Size kBarSize{560, 14};

/// A rectangle with round corners.
Node* plate(Size size, Color color, Vec2 position) {
    constexpr int kRadius = 24;
    // The disc is 50 pixels wide with its centre at 24.5. Insets of 24 leave 2 pixels in the
    // middle to stretch, so the corners keep their shape at larger sizes.
    constexpr int kSide = 2 * kRadius + 2;
    Image disc(kSide, kSide);
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            // Full up to 24.5 from the centre and gone at 25.5, which smooths the edge.
            const float inside = kRadius + 1.5f - Vec2(x, y).distance({kRadius + 0.5f, kRadius + 0.5f});
            disc.at(x, y) = premultiplied(color.withAlpha(255 * std::clamp(inside, 0.0f, 1.0f)));
        }
    }
    auto* node = create<NineSlice>(SpriteFrame(create<Texture>(std::move(disc))));
    node->setInsets(Insets{kRadius, kRadius, kRadius, kRadius});
    node->setContentSize(size);
    node->setPosition(position);
    return node;
}

Node* label(const std::string& text, float size, Color color, Vec2 position) {
    const TextStyle style{.fontSize = size,
                          .color = color,
                          .lineSpacing = text.find('\n') == text.npos ? 1 : 1.5f,
                          .horizontal = HAlign::Center};
    auto* node = create<Label>(text, style);
    node->setPosition(position);
    return node;
}

Vec2 fromCenter(float x, float y) { return Director::getInstance()->getWinSize().center() + Vec2(x, y); }

}  // namespace

Dialog* Dialog::open(const std::string& name, const std::string& title, const std::string& text, Callback<> cancelled) {
    auto* dialog = create<Dialog>();
    dialog->cancelled_ = std::move(cancelled);
    dialog->addChild(create<ColorLayer>(kShade));
    dialog->addChild(plate(kCardSize, kPaper, fromCenter(0, 0)));
    dialog->addChild(label(title, 36, kAccent, fromCenter(0, 160)), 0, "txtTitle");
    dialog->addChild(label(text, 28, kInk, fromCenter(0, 25)), 0, "txtMessage");

    // Accepts and swallows whatever touch gets this far, so that the game below does not react to
    // it.
    dialog->addTouchListener({.onBegan = [](const Touch&) { return true; }, .swallow = true});
    dialog->setKeyListener([dialog](Key key, KeyPhase phase) {
        if (key == Key::Back && phase == KeyPhase::Released) dialog->cancel();
    });

    if (auto* scene = Director::getInstance()->getRunningScene()) {
        scene->addChild(dialog, std::numeric_limits<int>::max(), name);
    } else {
        // Without a scene, `cancelled` runs before `open` returns. The dialog is returned all the
        // same, so callers add buttons without a check.
        dialog->cancel();
    }
    return dialog;
}

void Dialog::addButtons(const std::string& cancelCaption) {
    addButton("btnCancel", cancelCaption, 0, kQuiet, [this] { cancel(); });
}

void Dialog::addButtons(const std::string& cancelCaption, const std::string& name, const std::string& caption,
                        Callback<> chosen) {
    // At -150 and 150, with widths of 260, the left button ends at -20 and the right one begins at
    // 20.
    addButton("btnCancel", cancelCaption, -150, kQuiet, [this] { cancel(); });
    addButton(name, caption, 150, kAccent, [this, chosen] { close(chosen); });
}

void Dialog::addButton(const std::string& name, const std::string& caption, float x, Color color, Callback<> tapped) {
    Node* button = plate(kButtonSize, color, fromCenter(x, -150));
    button->addChild(label(caption, 28, kWhite, kButtonSize.center()));
    const auto isOn = [button](const Touch& touch) { return button->containsWorldPoint(touch.location); };
    // A finger that slides off the button before it lifts presses nothing.
    const auto release = [isOn, tapped](const Touch& touch) {
        if (isOn(touch)) tapped();
    };
    button->addTouchListener({.onBegan = isOn, .onEnded = release, .swallow = true});
    addChild(button, 0, name);
}

void Dialog::addCountdown(float seconds, Callback<> elapsed) {
    auto* track = create<ColorLayer>(kQuiet.withAlpha(70), kBarSize);
    auto* bar = create<ColorLayer>(kAccent, Size(0, kBarSize.height));
    for (Node* part : {track, bar}) {
        part->setPosition(fromCenter(-kBarSize.width / 2, -75));
        addChild(part);
    }
    // The bar only shows the time; "countdown" below closes the dialog. Over 3 seconds, a step of
    // 0.1 adds 560 * 0.1 / 3, about 18.7.
    scheduleEachFrame("bar", [bar, seconds](float step) {
        const float width = bar->getContentSize().width + kBarSize.width * step / seconds;
        bar->setContentSize({std::min(width, kBarSize.width), kBarSize.height});
    });
    scheduleOnce("countdown", seconds, [this, elapsed] { close(elapsed); });
}

void Dialog::onExit() {
    Layer::onExit();
    // Still open here means that nothing closed the dialog first, which counts as cancelling.
    if (!std::exchange(closed_, true)) cancelled_();
}

// The flag is set before the removal, which may call `onExit` and would then cancel as well.
// `outcome` is a copy, since the removal may destroy the dialog and its callbacks; nothing after
// it may touch a member.
void Dialog::close(Callback<> outcome) {
    if (std::exchange(closed_, true)) return;
    removeFromParent();
    outcome();
}

}  // namespace desktop
