/*
 * Feeds hand-made SDL events to the translator and checks what arrives in the scene as touches,
 * zoom or keys. The helpers build the events in window pixels, and the expectations are in world
 * units, so the tests cover the scale, the bars and the flipped y axis together.
 */
#include "desktop/InputTranslator.h"

#include <SDL_events.h>

#include "engine/Stage.h"
#include "engine/ui/Widgets.h"

namespace desktop {
namespace {

using namespace engine;

/// A window at half scale, with bars of 100 above and below the game.
class Input : public Stage {
protected:
    // Each event meets a new translator, so nothing it might remember carries over from a press to
    // its release.
    void send(const SDL_Event& event) { InputTranslator({667, 575}).handle(event); }

    void click(int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
        send({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = button, .x = x, .y = y}});
        send({.button = {.type = SDL_MOUSEBUTTONUP, .button = button, .x = x, .y = y}});
    }

    void stroke(SDL_Keycode code, Uint8 repeat = 0) {
        send({.key = {.type = SDL_KEYDOWN, .state = SDL_PRESSED, .repeat = repeat, .keysym = {.sym = code}}});
        if (!repeat) send({.key = {.type = SDL_KEYUP, .state = SDL_RELEASED, .keysym = {.sym = code}}});
    }
};

TEST_F(Input, ClicksAndFingersLandInTheWorldAndTheBarsTakeNone) {
    std::vector<Vec2> touches;
    scene->addTouchListener({.onBegan = [&](const Touch& touch) {
        touches.push_back({std::round(touch.location.x), std::round(touch.location.y)});
        return true;
    }});
    // Window (10, 110) lies 10 below the upper bar, which doubles to (20, 20) from the top; y runs
    // upwards in the world, so it becomes 750 - 20 = 730. The next click falls into the bar.
    click(10, 110);
    click(10, 50);
    click(10, 110, SDL_BUTTON_RIGHT);
    // Finger positions are fractions of the whole window, bars included, so 0.5 is the middle of
    // the world.
    send({.tfinger = {.type = SDL_FINGERDOWN, .x = 0.5f, .y = 0.5f}});
    EXPECT_EQ(touches, (std::vector<Vec2>{{20, 730}, {667, 375}}));
}

TEST_F(Input, TheWheelZoomsWithoutPressingWhatLiesUnderIt) {
    auto* view = add<ZoomScrollView>(scene->getContentSize());
    view->setZoomRange(1, 3);
    auto* button = add<Widget>();
    button->setContentSize({4000, 4000});
    button->setTouchEnabled(true);
    // The button covers the whole view, so it has to let touches through for the view to zoom; its
    // listener fails the test on a completed press.
    button->setSwallowTouches(false);
    button->addTouchEventListener([](Widget*, TouchEventType type) { EXPECT_NE(type, TouchEventType::Ended); });

    send({.wheel = {.type = SDL_MOUSEWHEEL, .y = 1, .mouseX = 300, .mouseY = 300}});
    EXPECT_GT(view->getZoomScale(), 1.1f);
    send({.wheel = {.type = SDL_MOUSEWHEEL, .y = -1, .mouseX = 300, .mouseY = 300}});
    EXPECT_NEAR(view->getZoomScale(), 1, 0.01);
}

TEST_F(Input, OnlyEscReachesTheGameAndItDoesNotRepeat) {
    std::vector<std::pair<Key, KeyPhase>> keys;
    scene->setKeyListener([&](Key key, KeyPhase phase) { keys.emplace_back(key, phase); });
    stroke(SDLK_RETURN);
    // A held key sends further key-down events with `repeat` set, and these must not reach the
    // listener.
    stroke(SDLK_ESCAPE, 1);
    stroke(SDLK_ESCAPE);
    EXPECT_EQ(keys, (decltype(keys){{Key::Back, KeyPhase::Pressed}, {Key::Back, KeyPhase::Released}}));
}

}  // namespace
}  // namespace desktop
