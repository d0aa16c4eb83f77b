/*
 * Works the touch widgets by hand: sort selector, drum roll, turning ring, gesture listener and
 * the edit field, plus the scrolling helper behind a glide. Tests press, move and release through
 * the event dispatcher or the game driver, then let game time pass. Callbacks append short words
 * to the shared `heard`, so one string shows which of them ran, how often and in what order. Most
 * tests empty it after each check, so that the next case starts clean.
 */
#include <gtest/gtest.h>

#include "driver/Driver.h"
#include "engine/scene/EventDispatcher.h"
#include "engine/services/UserDefault.h"
#include "framework/Prelude.h"
#include "framework/widgets/CircleNode.h"
#include "framework/widgets/DrumrollNode.h"
#include "framework/widgets/EditField.h"
#include "framework/widgets/EventListenerGesture.h"
#include "framework/widgets/SortItemNode.h"

namespace Scenes {
namespace {

using Define::Sort::Sort;

class Controls : public testing::Test {
protected:
    /// Presses the middle of the screen and moves a point at a time, without letting go.
    Vec2 slide(Vec2 step, int count) {
        // Returns the last point so that the caller can lift the finger exactly there. `slide({5,
        // 0}, 4)` ends 20 points right of the middle with the finger still down.
        Vec2 at = drive::kMiddle;
        fingers->touchBegan(0, at);
        while (count-- > 0) fingers->touchMoved(0, at += step);
        return at;
    }

    // The returned lambda takes any arguments and ignores them, so it fits callbacks of different
    // signatures. It holds its own copy of the word but points to the fixture.
    auto note(std::string word) {
        return [this, word](auto&&...) { heard += word; };
    }

    std::string takeHeard() { return std::exchange(heard, {}); }

    // Declared first, the driver is built before the other members and destroyed after them.
    drive::Driver game{{.launch = {.emptyStage = true}}};
    EventDispatcher* fingers = EventDispatcher::getInstance();
    std::string heard;
};

TEST_F(Controls, TheSortSelectorStoresAnOrderForEachKindAndReportsEveryClosing) {
    // Must be stored before `load`, which reads the saved order. An order that the kind does not
    // have falls back to 0.
    UserDefault::getInstance()->setIntegerForKey("sortM", 4);
    SortItemNode* selector = addToScene(SortItemNode::createNode());
    selector->setPosition(drive::kMiddle);
    selector->selectedCallback = note("closed");
    selector->load(Sort::Material);
    EXPECT_EQ(selector->getSelectedSortType(), 0) << "materials have no order 4";

    game.tap("btnSort");
    game.expect("btnSortItem3", "数が少ない順");
    game.expectNo("btnSortItem4");
    // A second tap on the same button folds the list up, and that counts as a closing even though
    // nothing was chosen.
    game.tap("btnSort");
    game.expectNo("btnSortItem1");
    EXPECT_EQ(takeHeard(), "closed");

    selector->load(Sort::Equip);
    game.tap("btnSort");
    // Buttons count from 1 and orders from 0, so the fifth item is stored as 4.
    game.tap("btnSortItem5");
    game.expect("lblSortName", "お気に入り");
    EXPECT_EQ(UserDefault::getInstance()->getIntegerForKey("sortE"), 4);
    EXPECT_EQ(static_cast<int>(selector->getSelectedSortTypeEquip()), 4);
    // Choosing an item and then asking to close must give one report between them, not two.
    selector->closeSortItem();
    game.wait(1);
    EXPECT_EQ(takeHeard(), "closed");
    selector->load(Sort::Food);
    game.expect("lblSortName", "標準");
}

TEST_F(Controls, TheDrumRollReportsTheRowInItsMiddle) {
    // The initial index lies two above the row in the middle: 20 picks "18". A drag of 70 moves
    // one row on, to "19", and -120 moves two back, to "16". Both ends hold, so -200 from the
    // start stays on "0" and 300 at the end of six rows on "5". Without rows the picked text is
    // empty.
    const struct {
        int rows, initial;
        float drag;
        const char* picked;
    } cases[] = {{30, 20, 0, "18"}, {30, 20, 70, "19"}, {30, 20, -120, "16"}, {30, 0, -200, "0"},
                 {6, 5, 300, "5"},  {2, 1, 0, "0"},     {2, 1, 70, "1"},      {0, 0, 0, ""}};
    for (const auto& each : cases) {
        std::vector<std::string> rows;
        for (int row = 0; row < each.rows; ++row) rows.push_back(std::to_string(row));
        const WeakRef<DrumrollNode> roll = addToScene(DrumrollNode::createNode());
        roll->setParam(rows);
        roll->setInitIndex(each.initial);
        roll->showDrumroll();
        roll->selectCallback = [this](int, const std::string& text) { heard += text; };
        roll->closeDrumroll();  // Lost in the fade-in.
        game.drag(drive::kMiddle, drive::kMiddle + Vec2{0, each.drag});
        game.wait(1);
        if (each.rows == 30 && each.drag == 0) {
            const auto& items = find<ListView>(roll, "listView")->getItems();
            const Node* row = items.at(0);
            EXPECT_EQ(row->getChildren().at(0)->getPosition(), row->getContentSize().center());
            game.shot("drumroll");
        }
        game.tap("btnOk");
        EXPECT_EQ(takeHeard(), each.picked) << each.rows << " rows, dragged by " << each.drag;
        // The roll has to be gone a second after its button was used, in spite of a further tap
        // elsewhere.
        game.tap(Vec2{100, 100});
        game.wait(1);
        EXPECT_FALSE(roll);
    }
}

TEST_F(Controls, TheRingTurnsByDragsFlicksAndCommands) {
    auto* ring = addToScene(create<CircleNode>());
    std::vector<Node*> figures;
    for (int i = 0; i < 4; ++i) ring->addTurningNode(CirCleShadeNode::create(figures.emplace_back(create<Node>())));
    ring->setViewSize({3200, 750});  // 300 points to the radian, so 471 to the next figure.
    ring->relocate();
    ring->scrollStartCallback = note("(");
    ring->rotationEndCallback = note(")");
    ring->tapCallback = note("tap");
    ring->longTapCallback = note("long");
    EXPECT_EQ(figures[0]->getColor(), kWhite);
    EXPECT_EQ(figures[2]->getColor(), (Color{197, 197, 197}));
    EXPECT_NEAR(figures[0]->convertToWorldSpace({}).y, -23.56, 0.01);
    EXPECT_NEAR(figures[1]->convertToWorldSpace({}).x, 295.57, 0.01);

    // Half the way to the next figure is about 236 points, so 200 springs back and 250 goes on to
    // figure 1. Four quick steps of 5 are a flick and turn one figure despite covering only 20
    // points. A drag of 2400 passes five figures, and five back from 0 among four is 3. Seven
    // points still count as a tap, and a long hold reports both "long" and "tap".
    const struct {
        float step;
        int moves;
        float held;
        int front;
        const char* heard;
    } cases[] = {
        {1, 7, 0, 0, "tap"}, {0, 0, 0.6f, 0, "longtap"}, {1, 200, 0.6f, 0, "()"}, {-1, 250, 0, 1, "()"},
        {5, 4, 0, 3, "()"},  {-5, 4, 0, 1, "()"},        {1, 2400, 0, 3, "()"},
    };
    for (const auto& each : cases) {
        // Each case starts from figure 0, whichever one the case before left in front.
        ring->updateTableAngle(0);
        const Vec2 end = slide({each.step, 0}, each.moves);
        game.wait(each.held);
        fingers->touchEnded(0, end);
        game.wait(0.35f);
        EXPECT_EQ(ring->getCurrentIndex(), each.front) << each.step << " × " << each.moves;
        EXPECT_EQ(takeHeard(), each.heard) << each.step << " × " << each.moves;
    }

    ring->autoRotating(2);
    game.wait(0.35f);
    // With moving disabled, neither the command nor a drag of 500 points, more than a whole
    // figure, may turn the ring away from 2.
    ring->setMoveEnable(false);
    ring->autoRotating(1);
    fingers->touchEnded(0, slide({5, 0}, 100));
    game.wait(0.35f);
    EXPECT_EQ(ring->getCurrentIndex(), 2);
}

TEST_F(Controls, AGlideIsSteadyAndThenBrakesToItsTarget) {
    ScrollingUtil scrolling;
    // Goes from 10 to 30 with one steady second and two of braking. Braking evenly to a stop
    // covers half the distance of steady travel, so 20 = v + v and the speed is 10. That gives 20
    // after the first second, and 20 + 5 - 0.625 = 24.375 half a second later.
    scrolling.startConstantScroll(10, 30, 1, 2);
    for (const float expected : {15.0f, 20.0f, 24.375f, 27.5f, 29.375f, 30.0f}) {
        game.wait(0.5f);
        scrolling.handleTimer();
        EXPECT_NEAR(scrolling.getValue(), expected, 0.3);
    }
}

TEST_F(Controls, GesturesAreToldApart) {
    // A finger may stray just under 11 points and still tap. Beyond that it swipes: 1 and 2 are up
    // and down, 3 and 4 left and right. The move by (-11, 11.9) counts as left although its upward
    // part is larger. Over 35 points the plain listener reports once, the repeating one three
    // times, as 35 holds 11 three times.
    const struct {
        bool repeating;
        Vec2 step;
        int moves;
        float held;
        const char* heard;
    } cases[] = {
        {false, {10.9, 0}, 1, 0, "tap"}, {false, {0, 0}, 0, 0.3f, "long."}, {false, {0, 11}, 1, 0.3f, "1"},
        {false, {0, -11}, 1, 0, "2"},    {false, {-11, 11.9}, 1, 0, "3"},   {false, {1, 0}, 35, 0, "4"},
        {true, {1, 0}, 35, 0, "444"},
    };
    for (const auto& each : cases) {
        EventListenerGesture* gesture =
            each.repeating ? EventListenerGestureEx::create() : EventListenerGesture::create();
        gesture->onTap = note("tap");
        gesture->onLongTap = note("long");
        gesture->onLongTapEnded = note(".");
        gesture->onSwipe = [this](auto direction) { heard += std::to_string(static_cast<int>(direction)); };
        game.scene().removeAllChildren();
        // A clone does the listening, so the callbacks must be set before this line and have to
        // survive the cloning.
        gesture->clone()->listenOn(*addToScene(create<Node>()));

        const Vec2 end = slide(each.step, each.moves);
        // A second finger taps while the first is still down, and must leave no trace in what is
        // heard.
        fingers->touchBegan(1, drive::kMiddle);
        fingers->touchEnded(1, drive::kMiddle);
        game.wait(each.held);
        fingers->touchEnded(0, end);
        game.wait(0.3f);
        EXPECT_EQ(takeHeard(), each.heard);
    }
}

TEST_F(Controls, AnEditFieldInAPopupOpensAcrossTheTopOfTheWindow) {
    auto* content = create<Node>();
    auto* opener = create<Button>();
    content->addChild(opener, 0, "btnName");
    // As large as the window, the filter puts the band at the window's top.
    auto* filter = create<Button>();
    filter->setContentSize(winSize());
    content->addChild(filter, 0, "btnFilter");
    addToScene(PopupNode::createNode())->addContent(content, PopupType::Middle, true, "なまえ");
    EditField field;
    field.attach(content, "btnName", {.maxLength = 3});
    field.returnCallback = [this](const std::string& text) { heard += text; };
    game.wait(1);

    for (const char* typed : {"きなこもち", "すず"}) {
        // The field is opened twice to show that it can be used again after closing. The opener is
        // disabled for as long as the box is there.
        field.open("たま");
        EXPECT_FALSE(opener->isEnabled());
        // The band is 0.27 of the window's height: 547.5 + 202.5 = 750, the upper edge.
        EXPECT_EQ(game.until("editBox")->getWorldBox(), (Rect{{0, 547.5}, {1334, 750 * 0.27f}}));
        game.type(typed);
        game.expectNo("editBox");
        EXPECT_TRUE(opener->isEnabled());
    }
    // The limit of 3 counts characters, not bytes: five typed ones are cut to "きなこ", and "すず"
    // passes whole.
    EXPECT_EQ(heard, "きなこすず");
}

}  // namespace
}  // namespace Scenes
