#include "driver/Monkey.h"

#include <array>

#include "desktop/InputTranslator.h"
#include "driver/Driver.h"
#include "engine/base/Random.h"
#include "engine/scene/Director.h"
#include "engine/scene/EventDispatcher.h"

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

struct Antic {
    int percent;
    void (*perform)(Driver&);
};

constexpr Antic kAntics[] = {
    {72, pokeAWidget},
    {8, pokeAnywhere},
    {8, swipe},
    {4, pressTwoAtOnce},
    {4, [](Driver& driver) { driver.back(); }},
    {2, [](Driver& driver) { driver.wait(2); }},
    {1, zoom},
    {1, leaveForAWhile},
};

const Antic& pickAntic() {
    int roll = Random::between(0, 99);
    const Antic* antic = kAntics;
    while ((roll -= antic->percent) >= 0) ++antic;
    return *antic;
}

}  // namespace

void runMonkey(Driver& driver, int count) {
    while (count-- > 0) {
        if (events().getTextInput() && Random::between(0, 1) == 0) {
            driver.type(Random::pick(kTexts));
        } else {
            pickAntic().perform(driver);
        }
        driver.wait(Random::real(0, 0.4f));
        if (Director::getInstance()->hasEnded()) driver.restart();
    }
}

}  // namespace drive
