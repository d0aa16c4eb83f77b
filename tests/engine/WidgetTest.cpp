/*
 * Plays finger and key input into real widgets and checks their events, sizes and positions. The
 * fixture adds to Stage a way to place a widget by its box, to build a list of equal rows, to
 * record touch events and to drag over several frames. Expected positions follow from these round
 * sizes, with y growing upwards. Events and selections gather in members of the fixture, so a test
 * that loops over cases clears the events between them.
 */
#include <filesystem>

#include "engine/Stage.h"
#include "engine/services/FileUtils.h"
#include "engine/ui/Widgets.h"

namespace engine {
namespace {

using enum TouchEventType;
using Events = std::vector<TouchEventType>;

class Widgets : public Stage {
protected:
    // The base goes first, as it makes the scene. Pictures are found under "res" in the working
    // directory, so the tests must be started from the folder that holds it.
    void SetUp() override {
        Stage::SetUp();
        FileUtils::getInstance()->setAssetRoot(std::filesystem::current_path());
        FileUtils::getInstance()->addSearchPath("res");
    }

    static EventDispatcher& input() { return *EventDispatcher::getInstance(); }

    /// A widget that covers `box` of its parent.
    template <class T>
    T* place(Rect box, Node* parent = nullptr) {
        T* widget = create<T>();
        widget->setContentSize(box.size);
        // A widget's position is that of its centre, hence the centre of the box and not its
        // corner.
        widget->setPosition(box.center());
        (parent ? parent : scene)->addChild(widget);
        return widget;
    }

    /// A list of 200 by 300 at the origin, with touchable rows 100 high.
    ListView* listOf(int rows) {
        // Rows fill from the top: with no scrolling, row 0 covers y 200 to 300, row 1 100 to 200
        // and row 2 0 to 100. The row's own position does not matter, as the list lays it out.
        auto* list = place<ListView>({{}, {200, 300}});
        for (int row = 0; row < rows; ++row) place<Layout>({{}, {200, 100}}, list)->setTouchEnabled(true);
        list->onItemSelected([this](int index) { selections.push_back(index); });
        return list;
    }

    void record(Widget* widget) {
        widget->addTouchEventListener([this](Widget*, TouchEventType type) {
            // Moves are left out, so that the lists to compare hold just how a touch starts and
            // ends.
            if (type != Moved) events.push_back(type);
        });
    }

    /// Ten frames of moving, then a rest of `pause` seconds before the finger lifts.
    static void drag(Vec2 from, Vec2 to, float pause = 0.2f) {
        input().touchBegan(0, from);
        for (int step = 1; step <= 10; ++step) {
            frame();
            input().touchMoved(0, mix(from, to, static_cast<float>(step) / 10));
        }
        // The rest lets the speed of the finger die down, so that the list stops where it was
        // dragged. A pause of 0 makes it glide on.
        run(pause);
        input().touchEnded(0, to);
    }

    Events events;
    std::vector<int> selections;
};

TEST_F(Widgets, ATouchReachesWhatLiesBelowOnlyWhenTheButtonAboveIsOutOfPlay) {
    const struct {
        const char* what;
        void (*change)(Layout& parent, Button& top);
        bool passes;
    } cases[] = {
        {"no listener", [](Layout&, Button&) {}, false},
        {"not swallowing", [](Layout&, Button& top) { top.setSwallowTouches(false); }, true},
        {"disabled", [](Layout&, Button& top) { top.setEnabled(false); }, true},
        {"hidden", [](Layout&, Button& top) { top.setVisible(false); }, true},
        {"scale 0", [](Layout&, Button& top) { top.setScale(0); }, true},
        {"parent disabled", [](Layout& parent, Button&) { parent.setEnabled(false); }, true},
        {"parent hidden", [](Layout& parent, Button&) { parent.setVisible(false); }, true},
        {"clipped", [](Layout& parent, Button&) { parent.setClippingEnabled(true); }, true},
    };
    for (const auto& [what, change, passes] : cases) {
        scene->removeAllChildren();
        events.clear();
        record(place<Button>({{}, {100, 100}}));
        // The parent is smaller than the button placed in it, so the tap at 50, 50 hits the button
        // but lies outside the parent. That is what makes the "clipped" case differ from the
        // first.
        auto* parent = place<Layout>({{}, {20, 20}});
        change(*parent, *place<Button>({{}, {100, 100}}, parent));
        tap({50, 50});
        EXPECT_EQ(events, passes ? Events({Began, Ended}) : Events()) << what;
    }
}

TEST_F(Widgets, APressIsCancelledBySlidingOffDisablingOrRemoval) {
    // The strong reference keeps the button alive after its removal from the scene.
    const RefPtr<Button> button = place<Button>({{}, {100, 100}});
    record(button);
    input().touchBegan(0, {50, 50});
    EXPECT_TRUE(button->isHighlighted());
    // A second finger on a pressed button is ignored: it adds no event, and lifting it does not
    // end the press.
    input().touchBegan(1, {60, 60});
    input().touchEnded(1, {60, 60});
    input().touchMoved(0, {150, 50});
    EXPECT_FALSE(button->isHighlighted());
    input().touchEnded(0, {150, 50});

    input().touchBegan(0, {50, 50});
    button->setEnabled(false);
    input().touchEnded(0, {50, 50});
    EXPECT_FALSE(button->isHighlighted());

    button->setEnabled(true);
    input().touchBegan(0, {50, 50});
    button->removeFromParent();
    // The press is dropped at the removal itself, before a frame has passed.
    EXPECT_FALSE(button->isHighlighted());
    input().touchEnded(0, {50, 50});
    EXPECT_EQ(events, Events({Began, Cancelled, Began, Cancelled, Began, Cancelled}));
}

TEST_F(Widgets, PicturesSetTheSizeUntilOneIsGivenAndFollowTheButtonsState) {
    auto* image = add<ImageView>("Img/Common/icon_star.png");
    image->loadTexture("Img/Common/btn_close.png");
    EXPECT_EQ(image->getContentSize(), Size(76, 76));
    // From here on the given size holds, whatever picture is loaded. The failed load below also
    // leaves the last good picture in place.
    image->setContentSize({10, 20});
    image->loadTexture("Img/Common/icon_star.png");
    EXPECT_FALSE(image->loadTexture("Img/absent.png"));
    EXPECT_EQ(image->getContentSize(), Size(10, 20));
    EXPECT_EQ(image->getTexturePath(), "Img/Common/icon_star.png");

    // The pictures are for the normal, pressed and disabled states. The pressed one is empty, so a
    // press goes on showing the normal one.
    auto* tab = add<Button>("Img/Common/bg_tab_off.png", "", "Img/Common/bg_tab_on.png");
    tab->setEnabled(false);
    EXPECT_EQ(tab->getTexturePath(), "Img/Common/bg_tab_on.png");
    tab->setEnabled(true);
    input().touchBegan(0, {});
    EXPECT_EQ(tab->getTexturePath(), "Img/Common/bg_tab_off.png");
}

TEST_F(Widgets, TextIsMeasuredAtOnceAndMovesTheRowsAfterIt) {
    auto* list = listOf(0);
    auto* model = create<Text>();
    model->setFontSize(40);
    // A height of 0 leaves the height to the text, while the width of 200 wraps it.
    model->setTextAreaSize({200, 0});
    list->setItemModel(model);
    Text* first = list->pushBackDefaultItem();
    Text* second = list->pushBackDefaultItem();
    // Eleven characters 40 wide fit five to a line, which makes three lines and a height of 120.
    // The second row's top moves down to 300 - 120 = 180, with no frame in between.
    first->setString("あいうえおかきくけこさ");
    EXPECT_EQ(first->getContentSize(), Size(200, 120));
    EXPECT_EQ(second->getWorldBox().maxY(), 180);
    first->setShrinkToFit(true);
    EXPECT_EQ(first->getContentSize(), Size(200, 40));
    first->removeFromParent();
    EXPECT_EQ(second->getWorldBox().maxY(), 300);
    EXPECT_EQ(list->getItemCount(), 1);
}

TEST_F(Widgets, OnlyTheFingerRaisesEventsOfCheckBoxesAndSliders) {
    std::vector<int> heard;
    auto* box = place<CheckBox>({{0, 500}, {50, 50}});
    box->addEventListener([&](bool selected) { heard.push_back(selected); });
    auto* list = listOf(9);
    auto* slider = place<Slider>({{}, {200, 40}}, list->getItem(1));
    slider->addEventListener([&](int percent) { heard.push_back(percent); });
    // Changes made by code raise no event, so what is heard starts with the tap. That tap turns
    // the box off again and gives the 0.
    box->setSelected(true);
    slider->setPercent(140);
    EXPECT_EQ(slider->getPercent(), 100);

    tap({25, 525});
    // The slider covers y 100 to 140 at the bottom of row 1, and x 50 of 200 is 25 percent. Moving
    // straight up neither repeats the event nor scrolls the list, and x 900 stops at 100.
    input().touchBegan(0, {50, 120});
    input().touchMoved(0, {50, 220});
    input().touchMoved(0, {900, 220});
    input().touchEnded(0, {900, 220});
    EXPECT_EQ(heard, std::vector({0, 25, 100}));
    EXPECT_EQ(list->getItem(0)->getWorldBox().maxY(), 300);

    auto* bar = add<LoadingBar>();
    for (const auto& [given, kept] : {std::pair(-5.0f, 0.0f), {250.0f, 100.0f}, {std::nanf(""), 0.0f}}) {
        bar->setPercent(given);
        EXPECT_EQ(bar->getPercent(), kept);
    }
}

TEST_F(Widgets, ATapSelectsItsRowOnceUnlessAButtonSwallowsIt) {
    auto* list = listOf(5);
    auto* button = place<Button>({{}, {100, 100}}, list->getItem(1));
    record(button);
    tap({50, 150});
    EXPECT_EQ(list->getCurSelectedIndex(), -1);
    button->setSwallowTouches(false);
    tap({50, 150});
    button->setSwallowTouches(true);
    button->setEnabled(false);
    // A disabled button lets the touch through, so row 1 is selected again. The last tap lands
    // where row 3 would lie, below the list's edge, and selects nothing.
    tap({50, 150});
    tap({150, 50});
    tap({150, -50});
    EXPECT_EQ(selections, std::vector({1, 1, 2}));
    EXPECT_EQ(events, Events({Began, Ended, Began, Ended}));

    const WeakRef<ListView> watched = list;
    list->onItemSelected([&](int) {
        list->removeAllItems();
        EXPECT_EQ(list->getCurSelectedIndex(), -1);
        // Clears the callback that is running, whose captured list is still read on the next line.
        // The callback must therefore outlive its own replacement.
        list->onItemSelected(nullptr);
        list->removeFromParent();
    });
    tap({150, 50});
    frame();
    EXPECT_FALSE(watched);
}

TEST_F(Widgets, ADragFromAChildScrollsTheListAndSelectsNothing) {
    for (const bool swallows : {true, false}) {
        scene->removeAllChildren();
        events.clear();
        auto* list = listOf(9);
        auto* button = place<Button>({{}, {100, 100}}, list->getItem(2));
        button->setSwallowTouches(swallows);
        record(button);
        drag({50, 50}, {50, 200});
        run(1);
        // The drag of 150 moves the top of row 0 from 300 to 450, and the second that follows adds
        // no glide.
        EXPECT_EQ(list->getItem(0)->getWorldBox().maxY(), 450);
        EXPECT_EQ(events, Events({Began, Cancelled}));
        EXPECT_TRUE(selections.empty());
    }
}

TEST_F(Widgets, WidgetsSitOnTheirCentreLayersFillTheWindowAndNamesAreFoundInLists) {
    Director::getInstance()->setDesignResolutionSize({1334, 750});
    EXPECT_EQ(create<Layer>()->getContentSize(), Size(1334, 750));
    auto* list = listOf(3);
    // A hidden row must still be laid out and searched: the box and the name below are those of a
    // button inside it.
    list->getItem(2)->setVisible(false);
    auto* button = place<Button>({{}, {100, 100}}, list->getItem(2));
    button->setName("btnDeep");
    EXPECT_EQ(button->getAnchorPoint(), Vec2(0.5f, 0.5f));
    EXPECT_EQ(button->getWorldBox(), (Rect{{0, 0}, {100, 100}}));
    EXPECT_EQ(scene->findByName("btnDeep"), button);
}

TEST_F(Widgets, AListGlidesBouncesBackAndJumpsWithinItsEnds) {
    auto* list = listOf(20);
    // How far the list is scrolled: 0 at its start, negative while it is pulled down past that.
    const auto hiddenAbove = [list] { return list->getItem(0)->getWorldBox().maxY() - 300; };
    list->setBounceEnabled(true);
    drag({50, 250}, {50, 50});
    EXPECT_LT(hiddenAbove(), 0);
    run(1);
    EXPECT_EQ(hiddenAbove(), 0);
    drag({50, 50}, {50, 250}, 0);
    run(1);
    // The finger covered 200; the rest of the distance is glide, as there was no pause before it
    // lifted.
    EXPECT_GT(hiddenAbove(), 400);

    list->jumpToItem(5, {0, 0});
    EXPECT_EQ(list->getItem(5)->getWorldBox().minY(), 0);
    // Row 19 at the top would need 1900, but 20 rows of 100 in a window of 300 end at 1700. Half
    // of that is the 850 below.
    list->jumpToItem(19, {0, 1});
    EXPECT_EQ(hiddenAbove(), 1700);
    list->scrollToPercent(50);
    run(1);
    EXPECT_EQ(hiddenAbove(), 850);
    list->removeAllItems();
    place<Layout>({{}, {200, 1000}}, list);
    EXPECT_EQ(hiddenAbove(), 0);
}

TEST_F(Widgets, CentreSnapLandsExactlyAndReachesTheEndRows) {
    auto* list = listOf(6);
    list->setCenterSnapEnabled(true);
    // Each drag starts where the last one came to rest. From row 0, 137 is 1.37 rows and settles
    // on row 1; from there 62 is 0.62 rows and settles on row 2. The first and last rows reach the
    // middle too, which plain scrolling would not allow.
    for (const auto& [distance, row] : {std::pair(-900, 0), {137, 1}, {62, 2}, {900, 5}}) {
        drag({50, 150}, {50, 150 + distance});
        run(1);
        EXPECT_EQ(list->getItem(row)->getWorldBox().center().y, 150) << distance;
    }
}

TEST_F(Widgets, PagesTurnOneAtATimeAndReportSwipesAndProgrammedScrolls) {
    auto* pages = place<PageView>({{}, {400, 300}});
    for (int page = 0; page < 4; ++page) pages->addPage(create<Layout>());
    std::vector<int> turns;
    pages->addEventListener([&](int page) { turns.push_back(page); });
    tap({200, 150});
    run(1);
    // A drag of 30 on a page 400 wide stays on page 0, 120 turns a page, and 1000 still turns just
    // one. Page 0 is reported once for the tap and this first drag together.
    for (const int distance : {-30, -120, -1000, 120}) {
        drag({200, 150}, {200 + distance, 150});
        run(1);
    }
    // Setting the page directly raises no event, while scrolling to one does.
    pages->setCurrentPageIndex(0);
    pages->scrollToPage(3);
    run(1);
    EXPECT_EQ(turns, std::vector({0, 1, 2, 1, 3}));
    EXPECT_EQ(pages->getItem(3)->getWorldBox(), (Rect{{}, {400, 300}}));
}

TEST_F(Widgets, APinchZoomsWithinItsRangeAndADragStopsAtTheEdges) {
    auto* view = add<ZoomScrollView>(Size(400, 300));
    view->setZoomRange(1, 3);
    input().touchBegan(0, {100, 100});
    input().touchBegan(1, {150, 100});
    // The fingers go from 50 apart to 100, so the zoom is 2. Their midpoint moves from x 125 to
    // 150, which puts the point at 100 at 150 + 2 * (100 - 125) = 100, where it was.
    input().touchMoved(1, {200, 100});
    EXPECT_EQ(view->getZoomScale(), 2);
    EXPECT_EQ(view->getContainer()->convertToWorldSpace({100, 100}), Vec2(100, 100));
    input().touchMoved(1, {399, 100});
    EXPECT_EQ(view->getZoomScale(), 3);
    input().cancelAllTouches();

    view->onTouchBegan({7, {200, 200}});
    view->onTouchMoved({7, {-5000, 5000}});
    // At zoom 3 the content is 1200 by 900, so x runs from -800 to 0 and y from -600 to 0. The
    // drag goes far left and up and stops at one end of each.
    EXPECT_EQ(view->getContentOffset(), Vec2(-800, 0));
}

struct Transcript : EditBoxDelegate {
    void editBoxEditingDidBegin(EditBox*) override { calls += "begin "; }
    void editBoxEditingDidEnd(EditBox*) override { calls += "end "; }
    void editBoxTextChanged(EditBox*, const std::string& text) override { calls += "[" + text + "] "; }
    void editBoxReturn(EditBox*) override { calls += "return "; }
    std::string calls;
};

TEST_F(Widgets, AnEditBoxCountsCharactersAndTellsItsDelegate) {
    Transcript transcript;
    auto* box = place<EditBox>({{}, {300, 60}});
    box->setDelegate(&transcript);
    // The limit counts characters, not bytes; these take three bytes each in UTF-8.
    box->setMaxLength(4);
    box->setText("ね");
    tap({10, 10});
    input().composeText("こ");
    // While a text is being composed, Enter does not end the editing, and the composing itself is
    // not reported as a change.
    input().key(Key::Enter, KeyPhase::Pressed);
    // The line break is dropped in a single-line box and the text is cut to four characters. Left
    // then puts the caret before the last one, so Backspace takes the third.
    input().typeText("こ\nまんま");
    input().key(Key::Left, KeyPhase::Pressed);
    input().key(Key::Backspace, KeyPhase::Pressed);
    input().key(Key::Enter, KeyPhase::Pressed);
    EXPECT_EQ(std::exchange(transcript.calls, {}), "begin [ねこまん] [ねこん] end return ");

    record(place<Button>({{500, 500}, {50, 50}}));
    box->setLocalZOrder(1);
    box->setMultiline(true);
    box->openKeyboard();
    input().key(Key::Enter, KeyPhase::Pressed);
    // A tap outside ends the editing and goes no further: the button there hears nothing.
    tap({520, 520});
    EXPECT_EQ(transcript.calls, "begin [ねこん\n] end return ");
    EXPECT_TRUE(events.empty());

    box->openKeyboard();
    box->removeFromParent();
    EXPECT_EQ(input().getTextInput(), nullptr);
}

}  // namespace
}  // namespace engine
