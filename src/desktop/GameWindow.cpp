/*
 * Opens an SDL window and drives the game through it until the window closes or the game ends.
 * Each turn of `run` passes on the waiting events, advances the game by the time since the last
 * turn, draws, swaps and sleeps off the rest of the frame; in the background it only waits for
 * events. From constructor to destructor the window is also the engine's current host.
 */
#include "desktop/GameWindow.h"

#include <SDL.h>

#include <chrono>
#include <thread>

#include "desktop/Game.h"
#include "desktop/InputTranslator.h"
#include "engine/base/Log.h"
#include "engine/graphics/Gpu.h"
#include "engine/scene/Director.h"

namespace desktop {

using namespace engine;

namespace {

using Steady = std::chrono::steady_clock;
using Seconds = std::chrono::duration<float>;

constexpr const char* kTitle = "Mewlark";
/// A swap that waits for the display paces the frames itself, so the loop's own pacing must end a little sooner.
constexpr Seconds kPacingSlack{0.0005f};

GlWindow openWindow(const Game& game) {
    // Left on, a finger would come in twice, once as itself and once as the mouse.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    return {kTitle, Director::getInstance()->getWinSize(), game.getGLContextAttrs()};
}

}  // namespace

GameWindow::GameWindow(Game& game) : game_(game), window_(openWindow(game)) {
    // SDL may start with text input on; it stays off until `startTextInput` asks for it.
    SDL_StopTextInput();
    Host::setCurrent(this);
}

GameWindow::~GameWindow() {
    // The body runs before the members go, so the GL context in `window_` outlives the app.
    game_.shutDown();
    Host::setCurrent(nullptr);
}

void GameWindow::run() {
    game_.launch();
    const auto* director = Director::getInstance();
    auto lastFrame = Steady::now();
    while (!closed_ && !director->hasEnded()) {
        SDL_Event event;
        if (game_.isInBackground()) {
            if (SDL_WaitEvent(&event)) handle(event);
            // Time spent in the background must not reach `update` as one huge step.
            lastFrame = Steady::now();
            continue;
        }
        // Taken before the events, so that their cost counts towards this frame. With an interval
        // of 1/60 s and 6 ms of work, the sleep below lasts 16.7 - 0.5 - 6 = 10.2 ms; a negative
        // result does not sleep.
        const auto now = Steady::now();
        while (SDL_PollEvent(&event)) handle(event);
        game_.update(Seconds(now - std::exchange(lastFrame, now)).count());
        Gpu::getInstance()->present(game_.buildFrame(), window_.getPixelSize());
        window_.swapBuffers();
        std::this_thread::sleep_for(Seconds(director->getAnimationInterval()) - kPacingSlack - (Steady::now() - now));
    }
    game_.enterBackground();
}

void GameWindow::openUrl(const std::string& url) {
    // The desktop opens any kind of address, files and programs included, and these come from web pages.
    const bool isWeb = url.starts_with("https://") || url.starts_with("http://") || url.starts_with("mailto:");
    if (!isWeb || SDL_OpenURL(url.c_str()) != 0) log("Could not open " + url);
}

void GameWindow::startTextInput(Rect worldBox) {
    const Rect box = InputTranslator(window_.getSize()).toWindow(worldBox);
    const SDL_Rect place{static_cast<int>(box.minX()), static_cast<int>(box.minY()), static_cast<int>(box.size.width),
                         static_cast<int>(box.size.height)};
    SDL_StartTextInput();
    SDL_SetTextInputRect(&place);
}

void GameWindow::stopTextInput() { SDL_StopTextInput(); }

std::string GameWindow::getClipboardText() {
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

// For window events the window's flags decide, not the kind of event, so each of them brings the
// game into step with what is on the screen.
void GameWindow::handle(const SDL_Event& event) {
    if (event.type == SDL_QUIT) {
        closed_ = true;
    } else if (event.type != SDL_WINDOWEVENT) {
        if (!game_.isInBackground()) InputTranslator(window_.getSize()).handle(event);
    } else if (SDL_GetWindowFlags(window_.handle()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) {
        game_.enterBackground();
    } else {
        game_.enterForeground();
    }
}

}  // namespace desktop
