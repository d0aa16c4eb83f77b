#pragma once

#include "engine/base/Geometry.h"

union SDL_Event;
struct SDL_TouchFingerEvent;

namespace desktop {

/// Turns the window's mouse, finger, key and typing events into the engine's touches and keys.
class InputTranslator {
public:
    explicit InputTranslator(engine::Size windowSize) : window_(windowSize) {}

    void handle(const SDL_Event& event) const;

    /// Window coordinates start at the top left and include the letter box's bars.
    engine::Vec2 toWorld(engine::Vec2 inWindow) const;
    engine::Rect toWindow(const engine::Rect& inWorld) const;

private:
    engine::Affine worldToWindow() const;
    void handleFinger(const SDL_TouchFingerEvent& finger) const;

    engine::Size window_;
};

/// Spreads two fingers about a point until they are `factor` times as far apart.
void pinch(engine::Vec2 center, float factor);

}  // namespace desktop
