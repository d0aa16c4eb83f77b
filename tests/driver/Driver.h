#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "desktop/Game.h"
#include "driver/SceneQuery.h"
#include "driver/VirtualClock.h"
#include "framework/base/SceneId.h"

namespace drive {

enum class Player { New, Returning };

struct Options {
    /// Without a profile folder, the run gets a temporary one.
    desktop::LaunchOptions launch;
    Player player = Player::New;
    /// A returning player has the packs and is taken to the home, unless these say otherwise.
    bool download = false;
    bool stayOnTitle = false;
    std::uint64_t seed = 1;
    std::string now = "2026-04-01 12:00:00";
    std::filesystem::path shots = "shots";
    /// Draws every frame, and not only screenshots.
    bool draw = false;
};

/// A folder that is deleted with everything in it.
struct TemporaryFolder {
    TemporaryFolder();
    ~TemporaryFolder();
    std::filesystem::path path;
};

/// Plays the real game without a display, on a virtual clock. Whatever goes wrong is thrown as `std::runtime_error`.
///
/// Paths are those of `findShown`. What names a path runs frames until it can be done, and fails if that takes too
/// long.
class Driver : private engine::Host {
public:
    static constexpr float kFrame = 1.0f / 60;
    /// In seconds of game time.
    static constexpr float kPatience = 10;
    static constexpr float kLongPatience = 120;

    /// Launches the game. There can be one driver at a time.
    explicit Driver(Options options = {});
    ~Driver() override;

    /// Fails when the game has asked for a file, glyph or widget that is not there.
    void frame();
    void wait(float seconds);
    /// Moves the game's and the server's clocks without running the frames between.
    void skip(double seconds);
    /// False when the time ran out first.
    bool runUntil(const std::function<bool()>& condition, float seconds = kPatience);
    /// Runs until the path shows and no fade is under way, and gives the topmost match.
    engine::Node* until(std::string_view path, float seconds = kLongPatience);

    void tap(std::string_view path);
    void tap(engine::Vec2 at);
    /// Rests before letting go, so that nothing is flung.
    void drag(engine::Vec2 from, engine::Vec2 to);
    /// Moves a finger to and fro across the middle of a widget, twice.
    void rub(std::string_view path);
    /// Replaces the text of the edit box that has the focus, and presses Enter.
    void type(std::string_view text);
    void back();

    void expect(std::string_view path);
    /// Some match must contain the text.
    void expect(std::string_view path, std::string_view text);
    void expectNo(std::string_view path);
    /// Each request answers one expectation only.
    void expectRequest(const std::string& endpoint, const std::map<std::string, std::string>& fields = {});
    /// Lets the run ask for missing things whose names contain this text.
    void allowMissing(std::string text) { allowedMissing_.push_back(std::move(text)); }

    void background() { game_->enterBackground(); }
    void foreground() { game_->enterForeground(); }
    void restart();
    /// Goes from the splash or the title to the home screen.
    void login();
    /// Switches to a scene, and runs until it has faded in.
    void goTo(SceneId scene);
    void untilScene(SceneId id);

    engine::Image screenshot();
    /// Saves `name`.png in the shots folder and gives its path.
    std::filesystem::path shot(const std::string& name);

    engine::Scene& scene();
    desktop::Game& game() { return *game_; }
    /// Throws when there is no local server.
    server::LocalServer& server();
    /// The addresses that the game has handed to the browser.
    const std::vector<std::string>& openedUrls() const { return openedUrls_; }

private:
    void openUrl(const std::string& url) override { openedUrls_.push_back(url); }
    void launchAsReturningPlayer();
    void press(engine::Key key);
    void release(engine::Vec2 at);
    void failIfAnythingIsMissing();
    void detach();

    Options options_;
    VirtualClock clock_;
    TemporaryFolder temporary_;
    std::unique_ptr<desktop::Game> game_;
    std::vector<std::pair<std::string, std::string>> missing_;
    std::vector<std::string> allowedMissing_;
    std::vector<std::string> openedUrls_;
    std::vector<bool> requestsExpected_;
};

}  // namespace drive
