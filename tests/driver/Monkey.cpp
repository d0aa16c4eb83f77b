#include "driver/Monkey.h"

#include <fmt/format.h>

#include <array>
#include <ostream>
#include <regex>

#include "data/UserData.h"
#include "desktop/InputTranslator.h"
#include "driver/Driver.h"
#include "driver/Pupil.h"
#include "engine/base/Random.h"
#include "engine/scene/Director.h"
#include "engine/scene/EventDispatcher.h"
#include "engine/ui/Widget.h"
#include "framework/base/UtilScene.h"
#include "framework/popup/PopupNode.h"
#include "scenes/tutorial/Checkpoints.h"
#include "server/LocalServer.h"

namespace drive {

using namespace engine;

namespace {

constexpr int kFingers = 2;
constexpr std::array kTexts{"たま", "", " 　", "a&b=c%+", "\"\\/<>'", "1234567890123456789012345678901234567890"};

Vec2 anywhere() { return Director::getInstance()->getWinSize().at({Random::real(), Random::real()}); }

Vec2 onAWidget() {
    auto widgets = liveWidgets();
    Random::shuffle(widgets);
    for (Node* widget : widgets) {
        if (const Aim aim = aimAt(*widget); aim.point) return *aim.point;
    }
    return anywhere();
}

/// Unlike the driver's own taps, these do not wait for the game to be ready for the next.
void poke(Driver& driver, Vec2 from, Vec2 to) {
    events().touchBegan(0, from);
    driver.frame();
    if (to != from) events().touchMoved(0, to);
    events().touchEnded(0, to);
}

void pokeAWidget(Driver& driver) {
    const Vec2 at = onAWidget();
    poke(driver, at, at);
}

void pokeAnywhere(Driver& driver) {
    const Vec2 at = anywhere();
    poke(driver, at, at);
}

void swipe(Driver& driver) {
    const Vec2 from = onAWidget();
    poke(driver, from, anywhere());
}

void pressTwoAtOnce(Driver& driver) {
    const std::array<Vec2, kFingers> places{onAWidget(), onAWidget()};
    for (int finger = 0; finger < kFingers; ++finger) events().touchBegan(finger, places[finger]);
    driver.frame();
    for (int finger = 0; finger < kFingers; ++finger) events().touchEnded(finger, places[finger]);
}

void zoom(Driver& /*driver*/) {
    const Vec2 at = anywhere();
    desktop::pinch(at, Random::real(0.5f, 2));
}

void leaveForAWhile(Driver& driver) {
    constexpr int kLongestAbsence = 6 * 60 * 60;
    driver.background();
    driver.skip(Random::between(1, kLongestAbsence));
    driver.foreground();
}

void skipAhead(Driver& driver) {
    constexpr int kLongestSkip = 2 * 24 * 60 * 60;
    driver.skip(Random::between(1, kLongestSkip));
}

/// Spoils the server's next answer, whatever it is for.
void spoilAnAnswer(Driver& driver) {
    constexpr std::array kWays{"drop", "lose", "garbage", "truncate", "slow", "500", "503", "97", "98"};
    if (auto* server = driver.game().getServer()) server->spoilNext("*", Random::pick(kWays));
}

struct Antic {
    int percent;
    void (*perform)(Driver&);
};

constexpr Antic kAntics[] = {
    {70, pokeAWidget},
    {8, pokeAnywhere},
    {8, swipe},
    {4, pressTwoAtOnce},
    {4, [](Driver& driver) { driver.back(); }},
    {2, [](Driver& driver) { driver.wait(2); }},
    {1, zoom},
    {1, leaveForAWhile},
    {1, skipAhead},
    {1, spoilAnAnswer},
};

const Antic& pickAntic() {
    int roll = Random::between(0, 99);
    const Antic* antic = kAntics;
    while ((roll -= antic->percent) >= 0) ++antic;
    return *antic;
}

/// The home, with the tutorial behind and no popup over its menu.
bool isAtAQuietHome() {
    const auto* util = Util::UtilScene::getInstance();
    return util && util->getNowSceneId() == SceneId::HOME &&
           util->getNowScene() == Director::getInstance()->getRunningScene() &&
           !Director::getInstance()->isInTransition() && !CommonData::UserData::getInstance()->isTutorial() &&
           aimAt("btnShop").point;
}

/// What a player who wants to leave a screen looks for first.
bool looksLikeAWayOut(const Node& node) {
    static const std::regex wayOut("close|back|cancel|ok|yes|no|start|register|all|next|skip|home|retry|title",
                                   std::regex::icase);
    return std::regex_search(node.getName(), wayOut);
}

/// A popup that has closed leaves its parent within its removal delay. One that stays on top, closing or hidden, for
/// longer would hold the back key for good, since the back key reaches no popup below it.
class ClosedPopupWatch {
public:
    void look() {
        constexpr double kLongestStay = 2;
        Scenes::PopupNode* top = Util::UtilScene::getTopPopupNode();
        if (!top || !top->isLeaving()) {
            seen_ = nullptr;
            return;
        }
        const double now = Director::getInstance()->getTotalTime();
        if (seen_.get() != top) {
            seen_ = top;
            since_ = now;
        } else if (now - since_ > kLongestStay) {
            throw std::runtime_error(fmt::format("{} has stayed on top for {:.1f} s since it began to close\n{}",
                                                 pathOf(*top), now - since_, describeScene()));
        }
    }

private:
    WeakRef<Scenes::PopupNode> seen_;
    double since_ = 0;
};

}  // namespace

bool findWayHome(Driver& driver, std::ostream& diary) {
    constexpr int kMostSteps = 300;
    constexpr float kGlance = 0.5f;
    bool typedLast = false;
    for (int step = 0; step < kMostSteps; ++step) {
        driver.wait(kGlance);
        if (Director::getInstance()->hasEnded()) driver.restart();
        if (isAtAQuietHome()) return true;
        // Until the login, whether the tutorial is done is unknown.
        const int checkpoint = CommonData::UserData::getInstance()->getTutorialCheckPoint();
        // The title, with its privacy notice and the first talk up to the registration, is left to the taps below.
        const SceneId scene = Util::UtilScene::getInstance()->getNowSceneId();
        const bool isPastTheTitle = scene != SceneId::START && scene != SceneId::TITLE;
        if (isPastTheTitle && checkpoint >= CommonData::UserData::kTutorialStart &&
            checkpoint <= Scenes::Tutorial::kLastCheckpoint) {
            diary << "the tutorial\n";
            try {
                takeTutorial(driver, Pupil::Curious, diary);
            } catch (const std::runtime_error& error) {
                diary << error.what() << '\n';
                // An error popup may have sent the game back to the title, where the taps below take over.
                const SceneId now = Util::UtilScene::getInstance()->getNowSceneId();
                if (now != SceneId::START && now != SceneId::TITLE) return false;
            }
            continue;
        }
        // At the home the side menu may only be folded away, and its tab unfolds it.
        if (scene == SceneId::HOME && !aimAt("btnShop").point) {
            if (const auto tab = aimAt("btnAnimation").point) {
                diary << "unfold the menu\n";
                driver.tap(*tab);
                driver.wait(1);
                continue;
            }
        }
        // A plain name gets past a form that was refused for what the monkey typed. An edit box may keep the focus
        // after Enter; then one of the buttons leads on.
        if (events().getTextInput() && !typedLast) {
            diary << "type\n";
            driver.type("たま");
            typedLast = true;
            continue;
        }
        typedLast = false;
        std::vector<Node*> reachable;
        std::vector<Node*> waysOut;
        for (Node* node : liveWidgets()) {
            if (!static_cast<Widget*>(node)->hasTouchEventListener() || !aimAt(*node).point) continue;
            reachable.push_back(node);
            if (looksLikeAWayOut(*node)) waysOut.push_back(node);
        }
        // On the title the back key leads away from the game.
        if (reachable.empty() || (isPastTheTitle && step % 4 == 3)) {
            diary << "back\n";
            driver.back();
            continue;
        }
        Node& target = *Random::pick(!waysOut.empty() && Random::between(0, 3) > 0 ? waysOut : reachable);
        diary << "tap " << pathOf(target) << " among \"" << textBelow(*target.getParent()).substr(0, 200) << "\"\n";
        driver.tap(*aimAt(target).point);
    }
    return false;
}

void runMonkey(Driver& driver, int count) {
    ClosedPopupWatch watch;
    while (count-- > 0) {
        if (events().getTextInput() && Random::between(0, 1) == 0) {
            driver.type(Random::pick(kTexts));
        } else {
            pickAntic().perform(driver);
        }
        driver.wait(Random::real(0, 0.4f));
        if (Director::getInstance()->hasEnded()) driver.restart();
        watch.look();
    }
}

}  // namespace drive
