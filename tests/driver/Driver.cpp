/*
 * Runs the game inside the test process and steps it by hand. The constructor prepares the
 * profile, the environment and the hooks before it launches the game, and detach() takes the hooks
 * away again. Afterwards game time moves only through frame(), which wait(), skip() and runUntil()
 * call; taps, drags, typing and expectations are built on these. A check repeats its condition
 * once a frame, and throws with what it saw last when the time is up.
 */
#include "driver/Driver.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

#include "driver/Saves.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/graphics/Gpu.h"
#include "engine/scene/Director.h"
#include "engine/scene/EventDispatcher.h"
#include "engine/services/HttpClient.h"
#include "framework/base/UtilScene.h"
#include "server/LocalServer.h"

namespace drive {

using namespace engine;
namespace fs = std::filesystem;

namespace {

constexpr int kFinger = 0;
/// Longer than the pause in which a button or the back key ignores the next press.
constexpr float kRestAfterInput = 0.25f;
constexpr int kDragFrames = 20;
/// Pixels in a frame.
constexpr float kRestingStep = 2;
/// More than any edit box holds.
constexpr int kLongestText = 500;

template <class... Args>
[[noreturn]] void fail(fmt::format_string<Args...> format, Args&&... args) {
    throw std::runtime_error(fmt::format(format, std::forward<Args>(args)...));
}

bool isSettled() { return !Director::getInstance()->isInTransition(); }

}  // namespace

TemporaryFolder::TemporaryFolder() {
    std::string name = fs::temp_directory_path() / "mewlark-XXXXXX";
    // mkdtemp writes the real name over the six X in place, so it needs the string's own buffer,
    // and `path` can only be taken afterwards.
    if (!mkdtemp(name.data())) fail("cannot make {}", name);
    path = name;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    // The overload with an error code does not throw on a failed deletion, which from a destructor
    // would end the program.
    fs::remove_all(path, ignored);
}

// The clock reads `options_.now`, not the parameter, which has been moved from by then. This
// relies on `options_` being declared before `clock_`.
Driver::Driver(Options options) : options_(std::move(options)), clock_(options_.now) {
    auto& launch = options_.launch;
    launch.serverSeed = options_.seed;
    if (launch.profile.empty()) {
        launch.profile = temporary_.path;
        launch.forgetfulServer = true;
    }
    if (options_.player == Player::Returning && !options_.download) launch.allAssets = true;
    // Without replacement, a value already set in the environment wins, so a run can still be
    // given real sound.
    setenv("ALSOFT_DRIVERS", "null", /*replace=*/0);
    setenv("SDL_AUDIODRIVER", "dummy", /*replace=*/0);
    Random::seed(options_.seed);
    Host::setCurrent(this);
    // Only notes what is missing. The exception comes later, from failIfAnythingIsMissing(), and
    // so is not thrown through the engine code that asked.
    setMissingHandler([this](std::string_view kind, std::string_view name) { missing_.emplace_back(kind, name); });
    try {
        game_ = std::make_unique<desktop::Game>(launch);
        options_.player == Player::Returning ? launchAsReturningPlayer() : game_->launch();
    } catch (...) {
        // The destructor does not run for an object whose constructor throws, so the global hooks
        // that point to this driver must be undone here.
        detach();
        throw;
    }
}

Driver::~Driver() { detach(); }

// The account is created and saved between mounting and launching, so that it is in place when the
// game starts.
void Driver::launchAsReturningPlayer() {
    game_->mount();
    saveAccount(server().createReturningPlayer());
    markEverythingRead();
    if (options_.launch.allAssets) markPacksInstalled(game_->servedFolder());
    game_->launch();
    if (!options_.stayOnTitle && !options_.launch.developerMenu) login();
}

void Driver::login() {
    try {
        until("TaptoStartNode");
        tap("btnStart");
        untilScene(SceneId::HOME);
    } catch (const std::runtime_error& error) {
        fail("{}\non the way to the home screen: {}", describeScene(), error.what());
    }
}

void Driver::goTo(SceneId scene) {
    runUntil(isSettled);
    Util::UtilScene::getInstance()->replaceScene(scene, true, true);
    untilScene(scene);
}

void Driver::untilScene(SceneId id) {
    const auto* util = Util::UtilScene::getInstance();
    // The id alone is not enough: the scene that goes with it must also be the one the director
    // runs, and the transition must be over.
    const auto hasArrived = [&] {
        return util->getNowSceneId() == id && util->getNowScene() == &scene() && isSettled();
    };
    if (!runUntil(hasArrived, kLongPatience)) fail("the scene does not open");
}

void Driver::detach() {
    // The game goes first, while its hooks still work. Left to the order of the members, it would
    // be destroyed after `missing_` and `openedUrls_`, which the hooks write to.
    game_.reset();
    setMissingHandler({});
    Host::setCurrent(nullptr);
}

void Driver::frame() {
    // Answers then take one frame, however slow the machine is.
    if (auto* http = HttpClient::findInstance()) http->waitUntilIdle();
    clock_.advance(kFrame);
    game_->update(kFrame);
    if (options_.draw) screenshot();
    // Comes last, so that whatever the update or the drawing asked for fails this very frame.
    failIfAnythingIsMissing();
}

void Driver::wait(float seconds) {
    // Rounds to whole frames: 0.25 s gives 15, and less than half a frame gives none.
    for (long left = std::lround(seconds / kFrame); left > 0; --left) frame();
}

void Driver::skip(double seconds) {
    if (auto* http = HttpClient::findInstance()) http->waitUntilIdle();
    // The clock jumps, but the game's update still gets a single ordinary step from frame().
    clock_.advance(seconds);
    frame();
}

// The condition is tested before each frame and once more after the last, so 10 s means up to 600
// frames and 601 tests. If it holds at once, no frame runs. The check at the start catches what
// was asked for since the last frame.
bool Driver::runUntil(const std::function<bool()>& condition, float seconds) {
    failIfAnythingIsMissing();
    for (long left = std::lround(seconds / kFrame); !condition(); --left) {
        if (left <= 0) return false;
        frame();
    }
    return true;
}

Node* Driver::until(std::string_view path, float seconds) {
    if (!runUntil([&] { return isSettled() && !findShown(path).empty(); }, seconds)) fail("{} does not show", path);
    return findShown(path).back();
}

void Driver::tap(std::string_view path) {
    Aim aim;
    std::optional<Vec2> before;
    const bool pressed = runUntil([&] {
        // Aims afresh in each frame, since the widget may move, vanish or be covered. `obstacle`
        // keeps the latest reason for the message on failure.
        aim = isSettled() && !game_->isInBackground() ? aimAt(path) : Aim{.obstacle = "takes no input for now"};
        // Like a player, wait for what slides or pops in to come to rest.
        const auto last = std::exchange(before, aim.point);
        if (!aim.point) return false;
        aim.obstacle = "does not come to rest";
        // Needs a point in two tries running, at most 2 pixels apart. A button that slides 10
        // pixels a frame has to wait, and a try without a point starts the comparison over.
        if (!last || last->distance(*aim.point) > kRestingStep) return false;
        // The touch is real, made inside the condition. If the wanted listener claims it, the
        // finger stays down for release() below; otherwise it is cancelled and the next frame
        // tries again.
        events().touchBegan(kFinger, *aim.point);
        const auto claimants = events().claimantsOf(kFinger);
        if (!aim.listener || std::count(claimants.begin(), claimants.end(), aim.listener) > 0) return true;
        events().touchCancelled(kFinger);
        aim.obstacle = claimants.empty() ? "ignores the touch" : "is covered by " + pathOf(*claimants.back());
        return false;
    });
    if (!pressed) fail("{} {}", path, aim.obstacle);
    release(*aim.point);
}

void Driver::tap(Vec2 at) {
    events().touchBegan(kFinger, at);
    release(at);
}

void Driver::drag(Vec2 from, Vec2 to) {
    events().touchBegan(kFinger, from);
    // Steps 1 to 20 travel, with step 10 halfway; steps 21 to 40 are clamped to 1 and hold the
    // finger still at `to`.
    for (int step = 1; step <= 2 * kDragFrames; ++step) {
        frame();
        events().touchMoved(kFinger, mix(from, to, std::min(1.0f, static_cast<float>(step) / kDragFrames)));
    }
    release(to);
}

void Driver::rub(std::string_view path) {
    constexpr float kReach = 80;
    const Vec2 middle = until(path, kPatience)->getWorldBox().center();
    events().touchBegan(kFinger, middle - Vec2{kReach, 0});
    // From 80 left of the middle, the finger goes right, left, right, left, and so is let go where
    // it last was.
    for (const float side : {kReach, -kReach, kReach, -kReach}) {
        frame();
        events().touchMoved(kFinger, middle + Vec2{side, 0});
    }
    release(middle - Vec2{kReach, 0});
}

void Driver::type(std::string_view text) {
    if (!runUntil([] { return events().getTextInput() != nullptr; })) fail("no edit box has the focus");
    // Backspace deletes what is before the cursor, so the cursor must first be at the end. The
    // loop stops early if the box loses the focus.
    press(Key::End);
    for (int i = 0; i < kLongestText && events().getTextInput(); ++i) press(Key::Backspace);
    events().typeText(text);
    press(Key::Enter);
    wait(kRestAfterInput);
}

void Driver::back() {
    runUntil(isSettled);
    press(Key::Back);
    wait(kRestAfterInput);
}

void Driver::expect(std::string_view path) { until(path, kPatience); }

void Driver::expect(std::string_view path, std::string_view text) {
    std::vector<std::string> seen;
    const bool found = runUntil([&] {
        // Refilled on each try, so that the message quotes the last frame, and an empty list means
        // that the path did not show at all.
        seen.clear();
        for (const Node* node : findShown(path)) seen.push_back(textBelow(*node));
        return std::any_of(seen.begin(), seen.end(), [&](const auto& one) { return one.find(text) != one.npos; });
    });
    if (seen.empty()) fail("{} does not show", path);
    if (!found) fail("{} reads \"{}\", not \"{}\"", path, fmt::join(seen, "\", \""), text);
}

void Driver::expectNo(std::string_view path) {
    // Passes at once if the path has not appeared yet, so first wait for the screen it would be
    // on.
    if (!runUntil([&] { return findShown(path).empty(); })) fail("{} still shows", path);
}

void Driver::expectRequest(const std::string& endpoint, const std::map<std::string, std::string>& fields) {
    std::vector<std::string> nearMisses;
    const bool found = runUntil([&] {
        const auto requests = server().requests();
        // Flags match requests by index, with new ones starting as false. This needs the server's
        // list to keep its order and only grow.
        requestsExpected_.resize(requests.size());
        nearMisses.clear();
        for (size_t i = 0; i < requests.size(); ++i) {
            if (requestsExpected_[i] || requests[i].endpoint != endpoint) continue;
            const auto& sent = requests[i].fields;
            // Both ranges must be sorted, as a map is. Expecting a=1 accepts a request with a=1
            // and b=2, but not one with a=2.
            if (std::includes(sent.begin(), sent.end(), fields.begin(), fields.end())) {
                requestsExpected_[i] = true;
                return true;
            }
            std::string& line = nearMisses.emplace_back("\n  there was one with");
            for (const auto& [key, value] : sent) line += fmt::format(" {}={}", key, value);
        }
        return false;
    });
    if (!found) fail("the server got no such request for {}{}", endpoint, fmt::join(nearMisses, ""));
}

void Driver::restart() {
    if (auto* http = HttpClient::findInstance()) http->waitUntilIdle();
    // The same game object is launched again, and the temporary profile lives as long as the
    // driver, so saves outlast the restart.
    game_->enterBackground();
    game_->shutDown();
    game_->launch();
}

// Builds a frame without updating the game or moving the clock, so taking a picture costs no game
// time.
Image Driver::screenshot() { return Gpu::getInstance()->capture(game_->buildFrame()); }

fs::path Driver::shot(const std::string& name) {
    fs::path file = options_.shots / (name + ".png");
    fs::create_directories(file.parent_path());
    if (!screenshot().save(file)) fail("cannot write {}", file.string());
    return file;
}

Scene& Driver::scene() { return *Director::getInstance()->getRunningScene(); }

server::LocalServer& Driver::server() {
    if (!game_->getServer()) fail("this run has no local server");
    return *game_->getServer();
}

void Driver::press(Key key) {
    events().key(key, KeyPhase::Pressed);
    events().key(key, KeyPhase::Released);
}

void Driver::release(Vec2 at) {
    // Lets the game update at least once with the finger down before it is lifted.
    frame();
    events().touchEnded(kFinger, at);
    wait(kRestAfterInput);
}

void Driver::failIfAnythingIsMissing() {
    std::set<std::string> lines;
    // Empties the list before anything is thrown, so that each entry is reported once. The set
    // merges repeated requests for the same thing.
    for (const auto& entry : std::exchange(missing_, {})) {
        const auto allows = [&](const std::string& text) { return entry.second.find(text) != std::string::npos; };
        if (std::none_of(allowedMissing_.begin(), allowedMissing_.end(), allows)) {
            lines.insert(fmt::format("missing {}: {}", entry.first, entry.second));
        }
    }
    if (!lines.empty()) fail("{}", fmt::join(lines, "\n"));
}

}  // namespace drive
