#pragma once

#include "engine/graphics/GlWindow.h"
#include "engine/scene/Application.h"

union SDL_Event;

namespace desktop {

class Game;

/// The desktop window: it feeds the game its input and time, shows its frames, and stands for the phone's screen.
class GameWindow : public engine::Host {
public:
    /// Throws `std::runtime_error` when there is no display or no OpenGL ES.
    explicit GameWindow(Game& game);
    /// Shuts the game down, while its GL context is still there.
    ~GameWindow() override;

    /// Launches the game and runs it until the window is closed or the game quits.
    void run();

    void openUrl(const std::string& url) override;
    void startTextInput(engine::Rect worldBox) override;
    void stopTextInput() override;
    std::string getClipboardText() override;

private:
    void handle(const SDL_Event& event);

    Game& game_;
    engine::GlWindow window_;
    bool closed_ = false;
};

}  // namespace desktop
