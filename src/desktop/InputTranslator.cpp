/*
 * Turns SDL events into touches, keys and typed text and hands them to the shared
 * `EventDispatcher`. Positions go through `toWorld`, which undoes the letter box's shift and scale
 * and the flipped y axis. The translator holds just the window's size, so it is right only for as
 * long as that size stands. The wheel is played as a short pinch of two fingers.
 */
#include "desktop/InputTranslator.h"

#include <SDL.h>

#include "engine/graphics/GlWindow.h"
#include "engine/scene/Director.h"
#include "engine/scene/EventDispatcher.h"

namespace desktop {

using namespace engine;

namespace {

// `handleFinger` gives real fingers ids from 0 up, so negative ones cannot clash with them.
constexpr int kMouse = -1;
constexpr int kPinchLeft = -2;
constexpr int kPinchRight = -3;
/// Close enough together that both fingers land on the same thing, and that neither travels as far as a drag.
constexpr float kPinchReach = 4;
constexpr float kZoomPerNotch = 1.15f;

std::optional<Key> keyOf(const SDL_Keysym& symbol) {
    constexpr std::pair<SDL_Keycode, Key> kKeys[] = {
        {SDLK_ESCAPE, Key::Back},   {SDLK_AC_BACK, Key::Back}, {SDLK_BACKSPACE, Key::Backspace},
        {SDLK_DELETE, Key::Delete}, {SDLK_RETURN, Key::Enter}, {SDLK_KP_ENTER, Key::Enter},
        {SDLK_LEFT, Key::Left},     {SDLK_RIGHT, Key::Right},  {SDLK_HOME, Key::Home},
        {SDLK_END, Key::End},
    };
    if (symbol.sym == SDLK_v && (symbol.mod & KMOD_CTRL)) return Key::Paste;
    for (const auto& [code, key] : kKeys) {
        if (code == symbol.sym) return key;
    }
    return std::nullopt;
}

// Escape held down gives one press. Backspace held down repeats while text is being edited, and is
// dropped otherwise.
void handleKey(const SDL_KeyboardEvent& event) {
    auto* events = EventDispatcher::getInstance();
    const auto key = keyOf(event.keysym);
    // The game itself has one key, which does not repeat; the others only edit text.
    if (!key || (*key == Key::Back ? event.repeat != 0 : !events->getTextInput())) return;
    events->key(*key, event.state == SDL_PRESSED ? KeyPhase::Pressed : KeyPhase::Released);
    // Enter may end the typing, and its release would then no longer be passed on.
    if (*key != Key::Back && !events->getTextInput()) events->key(*key, KeyPhase::Released);
}

}  // namespace

void InputTranslator::handle(const SDL_Event& event) const {
    auto* events = EventDispatcher::getInstance();
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (event.button.button != SDL_BUTTON_LEFT) break;
            const Vec2 at = toWorld({event.button.x, event.button.y});
            // A release goes on wherever it happens, so a drag that ends over a bar still ends. A
            // press counts only inside the design area.
            if (event.type == SDL_MOUSEBUTTONUP) {
                events->touchEnded(kMouse, at);
            } else if (Rect{{}, Director::getInstance()->getWinSize()}.contains(at)) {
                events->touchBegan(kMouse, at);
            }
            break;
        }
        case SDL_MOUSEMOTION: events->touchMoved(kMouse, toWorld({event.motion.x, event.motion.y})); break;
        case SDL_MOUSEWHEEL:
            if (event.wheel.y == 0) break;
            // Each event is one step whatever its size: 1.15 for up, about 0.87 for down, so one
            // of each cancels out.
            pinch(toWorld({event.wheel.mouseX, event.wheel.mouseY}),
                  event.wheel.y > 0 ? kZoomPerNotch : 1 / kZoomPerNotch);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: handleFinger(event.tfinger); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: handleKey(event.key); break;
        case SDL_TEXTINPUT: events->typeText(event.text.text); break;
        case SDL_TEXTEDITING: events->composeText(event.edit.text); break;
        case SDL_TEXTEDITING_EXT:
            events->composeText(event.editExt.text);
            // SDL leaves this text to the receiver, so it is freed once the engine has had it.
            SDL_free(event.editExt.text);
            break;
        default: break;
    }
}

Vec2 InputTranslator::toWorld(Vec2 inWindow) const {
    return worldToWindow().inverse().value_or(Affine()).apply(inWindow);
}

Rect InputTranslator::toWindow(const Rect& inWorld) const { return worldToWindow().apply(inWorld); }

Affine InputTranslator::worldToWindow() const {
    const Size design = Director::getInstance()->getWinSize();
    const Rect box = letterBox(design, window_);
    // World y points up and window y down, hence the negative scale. With a design of 1000 by 500
    // and a box of that size at (0, 100) in a window 700 high, world y 0 lands at 700 - 100 = 600
    // and world y 500 at 100.
    return Affine::place({box.minX(), window_.height - box.minY()}, 0,
                         {box.size.width / design.width, -box.size.height / design.height});
}

void InputTranslator::handleFinger(const SDL_TouchFingerEvent& finger) const {
    auto* events = EventDispatcher::getInstance();
    // SDL's id has 64 bits; the mask keeps the low 31, which gives an `int` of 0 or more.
    const auto id = static_cast<int>(finger.fingerId & std::numeric_limits<int>::max());
    const Vec2 at = toWorld(window_.at({finger.x, finger.y}));
    if (finger.type == SDL_FINGERDOWN) events->touchBegan(id, at);
    if (finger.type == SDL_FINGERMOTION) events->touchMoved(id, at);
    if (finger.type == SDL_FINGERUP) events->touchEnded(id, at);
}

// At a factor of 1.15 each finger goes from 4 to 4.6 away from the centre, so the pair from 8
// apart to 9.2. Both touch down before either moves, so that the moves belong to a pair.
void pinch(Vec2 center, float factor) {
    auto* events = EventDispatcher::getInstance();
    const Vec2 reach{kPinchReach, 0};
    events->touchBegan(kPinchLeft, center - reach);
    events->touchBegan(kPinchRight, center + reach);
    events->touchMoved(kPinchLeft, center - reach * factor);
    events->touchMoved(kPinchRight, center + reach * factor);
    // Lifting the fingers would press whatever button lies under them.
    events->touchCancelled(kPinchLeft);
    events->touchCancelled(kPinchRight);
}

}  // namespace desktop
