/*
 * Tests what surrounds every screen: the lock that lets one button act at a time, the back key,
 * popups, scene history, error messages, text styling and the two bars. Five scene ids are mapped
 * to one plain scene, so changing screens needs none of the real ones. Fingers and keys are sent
 * to the dispatcher directly where presses must overlap, and through the game driver otherwise.
 * Callbacks append to `heard`, which grows through a test, so each expectation contains everything
 * heard before it.
 */
#include <gtest/gtest.h>

#include "data/master/MConstant.h"
#include "data/master/MFood.h"
#include "data/master/MItem.h"
#include "data/master/MStory.h"
#include "driver/Driver.h"
#include "engine/media/WebView.h"
#include "engine/scene/Director.h"
#include "engine/scene/EventDispatcher.h"
#include "framework/Prelude.h"
#include "framework/bars/HeaderLayer.h"
#include "framework/bars/MenuBarLayer.h"
#include "framework/base/ScreenTable.h"
#include "net/StoredKeys.h"

namespace Scenes {
namespace {

class PlainView : public SceneView<Model> {
    void setupViewInfo() override { csbName = "Scene/Common/HomeBtnNode.csb"; }
};

/// A screen with nothing but the two bars and the usual back key.
class PlainScene : public SceneTriad<PlainScene, Model, PlainView> {
public:
    // The back key closes the top popup if there is one, and only otherwise asks whether to quit
    // the game.
    void createModule() {
        initModule();
        backKeyCallback = [this] { closePopupOr([this] { showGameEnd(); }); };
    }
};

class Shell : public testing::Test {
protected:
    // The tutorial must count as finished, since it blocks the back key and disables header
    // buttons. The table is changed before the first `go`, so that even the home screen is a plain
    // one.
    void SetUp() override {
        UserData::getInstance()->setTutorialCheckPoint(UserData::kTutorialFinished);
        for (auto id : {SceneId::TITLE, SceneId::HOME, SceneId::QUEST, SceneId::ATELIER, SceneId::GACHA}) {
            ScreenTable::getInstance()->scenes[id] = PlainScene::createScene;
        }
        go(SceneId::HOME, false);
    }

    // The wait lets the change of scene finish, so that callers can look at the new scene straight
    // away.
    void go(SceneId id, bool push, bool force = false) {
        util->replaceScene(id, push, force);
        game.wait(1.1f);
    }

    /// A button that notes its name when it acts.
    Button* addButton(const std::string& name, Vec2 at) {
        auto* button = create<Button>();
        button->setContentSize({100, 100});
        button->setPosition(at);
        game.scene().addChild(button, 0, name);
        // Binding looks the button up by name below the scene, so it has to be added first.
        bindButton(&game.scene(), name, [this, name] { heard += name; });
        return button;
    }

    drive::Driver game{{.launch = {.emptyStage = true}}};
    UtilScene* util = UtilScene::getInstance();
    EventDispatcher* fingers = EventDispatcher::getInstance();
    std::string heard;
};

TEST_F(Shell, OneButtonActsAtATimeAndPausesAfterItsTap) {
    const Vec2 a{300, 300}, b{600, 300}, away{900, 300};
    addButton("a", a)->setTag(7);
    addButton("b", b);

    // The first finger takes the lock, and the second button and the back key are ignored until it
    // lets go. The lock borrows the button's tag, which must read 7 again afterwards.
    fingers->touchBegan(0, a);
    fingers->touchBegan(1, b);
    game.back();
    fingers->touchEnded(0, a);
    fingers->touchEnded(1, b);
    EXPECT_EQ(heard, "a");
    EXPECT_FALSE(UtilScene::isPopupNode());
    EXPECT_EQ(find(&game.scene(), "a")->getTag(), 7);

    // A second tap right after the first falls into the pause and is dropped. After 0.3 seconds
    // the button answers again.
    game.tap(a);
    EXPECT_EQ(heard, "a");
    game.wait(0.3f);

    // A finger that leaves the button before letting go does not set it off, and it gives the lock
    // back, so that `b` and `a` can act afterwards.
    fingers->touchBegan(0, a);
    fingers->touchMoved(0, away);
    fingers->touchEnded(0, away);
    game.tap(b);
    game.tap(a);
    EXPECT_EQ(heard, "aba");
    game.wait(0.3f);

    // A button made without a tag holds the lock as firmly as one with a tag.
    fingers->touchBegan(0, b);
    fingers->touchBegan(1, a);
    fingers->touchEnded(1, a);
    fingers->touchEnded(0, b);
    EXPECT_EQ(heard, "abab");
}

TEST_F(Shell, AButtonTakingTheLockFromTheBackKeyKeepsItsOwnTag) {
    const Vec2 a{300, 300}, b{600, 300};
    addButton("a", a)->setTag(7);
    addButton("b", b);
    UtilScene::getRunningScene()->backKeyCallback = [this] { heard += "back"; };

    // The scene holds the lock with no tag of its own, and a finger takes it over.
    fingers->key(Key::Back, KeyPhase::Pressed);
    // The finger takes the lock while the back key is still down, so the key's release does
    // nothing and only `a` acts. Both tags must return to their own owners, 7 to the button and
    // none to the scene.
    fingers->touchBegan(0, a);
    fingers->key(Key::Back, KeyPhase::Released);
    fingers->touchEnded(0, a);
    EXPECT_EQ(heard, "a");
    EXPECT_EQ(find(&game.scene(), "a")->getTag(), 7);
    EXPECT_EQ(game.scene().getTag(), Node::kNoTag);
    game.wait(0.3f);

    // So the lock is whole again: of two fingers only the first acts.
    fingers->touchBegan(0, a);
    fingers->touchBegan(1, b);
    fingers->touchEnded(0, a);
    fingers->touchEnded(1, b);
    EXPECT_EQ(heard, "aa");
    game.back();
    EXPECT_EQ(heard, "aaback");

    // Nor does a holder whose own tag is "no tag" leave the lock looking free.
    find(&game.scene(), "b")->setTag(Node::kNoTag);
    fingers->touchBegan(0, b);
    fingers->touchBegan(1, a);
    fingers->touchEnded(1, a);
    fingers->touchEnded(0, b);
    EXPECT_EQ(heard, "aabackb");
}

TEST_F(Shell, WithoutTheReleaseTagTestAReleaseActsAlthoughItsPressWasIgnored) {
    const Vec2 a{300, 300}, b{600, 300};
    addButton("a", a);
    // The order of the releases matters: `a` lets go first, so the lock is free when `b` is
    // released. In the first test the same sequence gives only "a", because there a release counts
    // only if its own press took the lock.
    ButtonTouchHandler::attach(addButton("b", b), [this] { heard += "b"; }, {.releaseTagTest = false});

    fingers->touchBegan(0, a);
    fingers->touchBegan(1, b);
    fingers->touchEnded(0, a);
    fingers->touchEnded(1, b);
    EXPECT_EQ(heard, "ab");
}

TEST_F(Shell, BackKeyPausesAfterAPressAndWaitsForBlockingAnimations) {
    UtilScene::getRunningScene()->backKeyCallback = [this] { heard += "back"; };
    // The second press comes 0.15 seconds after the first, still within the pause, so one "back"
    // is heard for two presses.
    for (int presses = 0; presses < 2; ++presses) {
        fingers->key(Key::Back, KeyPhase::Pressed);
        fingers->key(Key::Back, KeyPhase::Released);
        game.wait(0.15f);
    }
    EXPECT_EQ(heard, "back");

    // A bare node with this name is enough to block the back key, because the scene is searched by
    // name. Once it is removed the key works again.
    game.scene().addChild(create<Node>(), 0, "CutinLayer");
    game.back();
    EXPECT_EQ(heard, "back");
    game.scene().removeChildByName("CutinLayer");
    game.back();
    EXPECT_EQ(heard, "backback");

    // Nor does any screen act on it while a request is under way.
    UtilScene::dispLoading(true);
    game.back();
    UtilScene::dispLoading(false);
    EXPECT_EQ(heard, "backback");
    game.back();
    EXPECT_EQ(heard, "backbackback");
}

TEST_F(Shell, TapsLeaveTwoTracesAtMostAndNoneWhileTheEffectIsOff) {
    const Node* first = find(&game.scene(), "tapTraceNode1");
    const Node* second = find(&game.scene(), "tapTraceNode2");
    // Two trace nodes take turns: the taps at 300 and 500 use the first and the one at 400 the
    // second. The third tap therefore moves the first node from 300 to 500.
    for (const float x : {300.0f, 400.0f, 500.0f}) {
        fingers->touchBegan(0, {x, 300});
        fingers->touchEnded(0, {x, 300});
    }
    EXPECT_TRUE(first->isVisible() && second->isVisible());
    EXPECT_EQ(std::pair(first->getPositionX(), second->getPositionX()), std::pair(500.0f, 400.0f));
    game.expectNo("tapTraceNode1");

    // The switch affects only the trace, and the button must still act on the tap.
    UtilScene::useDefaultTapEffect(false);
    game.tap(addButton("a", {300, 300})->getPosition());
    EXPECT_EQ(heard, "a");
    EXPECT_FALSE(first->isVisible());
}

TEST_F(Shell, BackKeyClosesTheTopPopupButNotDuringARequestOrTheTutorial) {
    // The popup added last lies on top, so the back key has to reach `upper` before `lower`.
    const WeakRef<PopupNode> lower = confirm("した", [&] { heard += "yes"; });
    const WeakRef<PopupNode> upper = notice("うえ", [&] { heard += "closed"; });
    game.wait(0.5f);

    // A running request and an unfinished tutorial each block the key, so neither popup may react
    // to these two presses.
    UtilScene::dispLoading(true);
    game.back();
    UtilScene::dispLoading(false);
    UserData::getInstance()->setTutorialCheckPoint(3);
    game.back();
    game.wait(0.5f);
    EXPECT_EQ(heard, "");

    UserData::getInstance()->setTutorialCheckPoint(UserData::kTutorialFinished);
    game.back();
    // Closing happens in two steps. After 0.3 seconds the callback has run and the popup is
    // hidden, but the node still exists and is removed within the next second.
    game.wait(0.3f);
    EXPECT_EQ(heard, "closed");
    EXPECT_FALSE(upper->isVisible());
    game.wait(1);
    EXPECT_EQ(upper.get(), nullptr);

    // Leaving a question by the back key does not count as "yes", so nothing is added to `heard`.
    game.back();
    game.wait(1.5f);
    EXPECT_EQ(lower.get(), nullptr);
    EXPECT_EQ(heard, "closed");

    // No popup is left, so this press brings up the question about quitting. The game must not end
    // before that is answered.
    game.back();
    game.expect("txtContents", "ゲームを終了しますか?");
    game.shot("quit-question");
    EXPECT_FALSE(Director::getInstance()->hasEnded());
    game.tap("=はい");
    EXPECT_TRUE(Director::getInstance()->hasEnded());
}

TEST_F(Shell, APopupThatIsClosingHoldsTheBackKeyUntilItHasGone) {
    const WeakRef<PopupNode> lower = notice("した", [&] { heard += "lower "; });
    // The back key on the upper one, while it is open, runs the callback of its close button.
    auto* popup = PopupNode::createNode();
    popup->addTextContentWithOneBtn("", PopupType::Middle, true, "", "うえ", "OK");
    // This callback has to close the popup itself, and its "upper " would show up in `heard` if a
    // back key ran it.
    popup->btnCloseCallback = [this, popup] {
        heard += "upper ";
        popup->closePopup();
    };
    const WeakRef<PopupNode> upper = addToScene(popup);
    game.wait(0.5f);
    // Each press waits out the pause that the one before it left.
    const auto back = [this] {
        fingers->key(Key::Back, KeyPhase::Pressed);
        fingers->key(Key::Back, KeyPhase::Released);
        game.wait(0.25f);
    };

    // While it closes, and while it waits hidden for its removal, it stays on top and takes the back key itself,
    // without running that callback.
    upper->closePopup();
    // One frame brings the popup into its closing state while it is still visible. The first press
    // below falls into that movement, the second into the hidden time after it.
    game.frame();
    ASSERT_TRUE(upper->getView()->isClosing() && upper->isVisible());
    back();
    ASSERT_TRUE(upper && !upper->isVisible());
    EXPECT_EQ(UtilScene::getTopPopupNode(), upper.get());
    back();
    EXPECT_EQ(heard, "");
    EXPECT_FALSE(lower->getView()->isClosing());

    // Waits for the actual removal rather than a fixed time, since the lower popup becomes the top
    // one only then.
    ASSERT_TRUE(game.runUntil([&] { return upper.get() == nullptr; }));
    EXPECT_EQ(UtilScene::getTopPopupNode(), lower.get());
    back();
    game.wait(1.5f);
    EXPECT_EQ(heard, "lower ");
    EXPECT_FALSE(UtilScene::isPopupNode());
}

TEST_F(Shell, PopupTakesNoTapWhileItMovesAndItsHostLeavesWithIt) {
    const WeakRef<BaseNode> host = addToScene(create<BaseNode>());
    auto* popup = PopupNode::createNode();
    popup->addTextContentWithOneBtn("", PopupType::Large, true, "おしらせ", "おおきなまど", "OK");
    // The comma runs both parts: the tap is noted, then the host is asked to close. The host
    // closes the popup and itself, and its own callback adds "closed" afterwards.
    popup->btnCenterCallback = [&] { heard += "ok ", host->closePopup(); };
    // The host is told the popup's name in the same step that gives the popup that name, so the
    // two cannot differ.
    host->addChild(popup, 0, host->popupName = "popup");
    host->closeCallback = [&] { heard += "closed"; };
    // The button's place is read anew for each tap, because the popup moves while it opens.
    const auto tapOk = [&] { game.tap(find(popup, "btnCenter")->getWorldBox().center()); };

    // After 0.1 seconds the popup is still moving and the tap must be lost. Half a second later
    // the same tap works.
    game.wait(0.1f);
    tapOk();
    EXPECT_EQ(heard, "");
    game.wait(0.5f);
    game.shot("large-popup");
    tapOk();
    game.wait(0.5f);
    EXPECT_EQ(heard, "ok closed");
    EXPECT_EQ(host.get(), nullptr);
}

TEST_F(Shell, HistoryOnlyKeepsPushedScenesAndOnlyForceRebuilds) {
    const WeakRef<Node> home = &game.scene();
    // Going to the current screen without force keeps the same scene object, and so does the id
    // `NONE` even with force. The weak reference shows when the scene is really replaced.
    go(SceneId::HOME, true);
    go(SceneId::NONE, true, true);
    EXPECT_EQ(home.get(), &game.scene());
    go(SceneId::HOME, false, true);
    EXPECT_EQ(home.get(), nullptr);

    // Only a pushed change remembers the screen it leaves. QUEST is left for ATELIER without a
    // push and is therefore skipped on the way back: GACHA leads to ATELIER, then HOME, and a
    // further step back still gives HOME.
    go(SceneId::QUEST, true);
    go(SceneId::ATELIER, false);
    go(SceneId::GACHA, true);
    for (const SceneId expected : {SceneId::ATELIER, SceneId::HOME, SceneId::HOME}) {
        util->backPreScene();
        EXPECT_EQ(util->getNowSceneId(), expected);
    }
}

TEST_F(Shell, ErrorPopupPicksItsTextAndLeadsToTheTitle) {
    const std::pair<int, const char*> cases[] = {
        {-1, "インターネットに接続できません"}, {97, "引き継がれました"}, {500, "エラーコード：500"}};
    for (const auto& [status, text] : cases) {
        // From the second case on, the title is already the current screen, yet it has to be built
        // afresh, so the scene from before must be gone each time.
        const WeakRef<Node> before = &game.scene();
        util->showErrorPopup(static_cast<Network::ResultId>(status));
        game.expect("txtContents", text);
        game.tap("=OK");
        game.wait(1.1f);
        EXPECT_EQ(util->getNowSceneId(), SceneId::TITLE);
        EXPECT_EQ(before.get(), nullptr);
    }
}

TEST_F(Shell, NameTagsStyleTextsAndButtons) {
    struct Case {
        const char* name;
        const char* nameAfter;
        Color color;
    };
    // What follows the "@" is a list of styles, and it is cut from the name. With two colours the
    // last one wins, and "notChgColor" keeps the black set before, whatever else is listed. A name
    // with two "@" or with nothing after it stays whole, and its text turns white.
    for (const Case& c :
         {Case{"a@cWarn;cBK", "a", Colors::kInk}, Case{"@cEmp", "", Colors::kEmphasis},
          Case{"a@cBK@b", "a@cBK@b", kWhite}, Case{"a@", "a@", kWhite}, Case{"a@notChgColor;cWarn", "a", kBlack}}) {
        auto* text = create<Text>("あ");
        text->setTextColor(kBlack);
        text->setFontSize(30);
        text->setName(c.name);
        UtilScene::settingWidget(text);
        EXPECT_EQ(text->getName(), c.nameAfter);
        EXPECT_EQ(text->getTextColor(), c.color) << c.name;
        // Styling also moves the text from height 0 to -7 at this font size, whichever tags the
        // name has.
        EXPECT_EQ(text->getPositionY(), -7);
    }

    auto* button = create<Button>();
    button->setName("btnOk@cWarn;bold");
    UtilScene::settingWidget(button);
    // The title is set only after styling, so the button must have remembered the colour for a
    // label that comes later.
    button->setTitleText("あとから");
    EXPECT_EQ(button->getTitleLabel()->getTextColor(), Colors::kWarning);
    EXPECT_EQ(button->getDisabledColor(), Colors::kDisabled);

    // A disabled button greys its pictures and labels with its face, and an enabled one gives them back white.
    auto* holder = create<Node>();
    holder->addChild(button);
    auto* icon = create<ImageView>();
    auto* label = create<BitmapText>();
    button->addChild(icon);
    button->addChild(label);
    // Children are tinted along with the button, so both of them are checked in each state.
    UtilScene::setEnebleButton(holder, "btnOk", false, true);
    EXPECT_FALSE(button->isEnabled());
    EXPECT_EQ(std::pair(icon->getColor(), label->getColor()), std::pair(Colors::kDisabled, Colors::kDisabled));
    UtilScene::setEnebleButton(holder, "btnOk", true, true);
    EXPECT_EQ(std::pair(icon->getColor(), label->getColor()), std::pair(kWhite, kWhite));

    auto* web = create<WebView>();
    web->setContentSize({200, 100});
    // Loaded before styling, to show that a colour given in the HTML survives it. `#102030` is 16,
    // 32, 48 in decimal.
    web->loadHTMLString("<p style='color: #102030'>あ</p>");
    UtilScene::settingWidget(web);
    const auto* page = dynamic_cast<Text*>(web->getChildren().at(0)->getChildren().at(0).get());
    ASSERT_TRUE(page);
    EXPECT_EQ(page->getTextColor(), (Color{16, 32, 48}));
}

TEST_F(Shell, SideMenuOpensScenesShowsItsBadgeAndSteersTheTutorial) {
    game.tap("btnAnimation");
    game.expect("gachaBadge");
    game.wait(0.5f);
    game.shot("side-menu");
    // Storing the time of a free draw takes the badge away, and the menu of the next screen shows
    // this.
    Network::storeFreeGachaPlayTime();
    game.tap("btnQuest");
    game.until("btnAnimation");
    EXPECT_EQ(util->getNowSceneId(), SceneId::QUEST);
    game.expectNo("gachaBadge");

    UserData::getInstance()->setTutorialCheckPoint(2);
    // Steers the player to the atelier: the cursor sits on its button, and a tap on another button
    // makes the driver throw because it cannot be carried out.
    MenuBarManager::findView()->setTutorialAtelier();
    game.wait(1);
    game.shot("side-menu-tutorial");
    game.expect("btnAtelier/tutorialCursol");
    EXPECT_THROW(game.tap("btnClothes"), std::runtime_error);
    game.tap("btnAtelier");
    EXPECT_EQ(util->getNowSceneId(), SceneId::ATELIER);
}

TEST_F(Shell, HeaderButtonsBuiltDuringTheTutorialStayDeadWhenUnlocked) {
    ScreenTable::getInstance()->createUserInfo = [this] {
        heard += "info";
        return create<Node>();
    };
    // Shows that the button works outside the tutorial, which gives the one "info" expected at the
    // end.
    game.tap("btnUserInfo");
    UserData::getInstance()->setTutorialCheckPoint(2);
    // The header decides while it is being built, so a new screen is needed for the checkpoint to
    // take effect. Unlocking later does not bring such a button back to life.
    go(SceneId::QUEST, false);
    EXPECT_FALSE(find<Button>(&game.scene(), "btnUserInfo")->isEnabled());
    HeaderManager::unlock();
    game.tap("btnUserInfo");
    EXPECT_EQ(heard, "info");
}

TEST_F(Shell, RewardsReadByTheirKind) {
    using namespace DataBase;
    using enum Define::ObjectType;
    // The constant makes item 2 the coin, which the first expectation depends on.
    MConstantDao::getInstance()->updateEntity({.key = "currency.coin", .type = ConstantType::Number, .value = "2"});
    MItemDao::getInstance()->updateEntity({.item_id = 2, .type = ItemType::Currency, .name = "こばん"});
    MItemDao::getInstance()->updateEntity({.item_id = 3, .type = ItemType::GachaTicket, .name = "券"});
    MFoodDao::getInstance()->updateEntity({.food_id = 2, .name = "にぼし"});
    MStoryDao::getInstance()->updateEntity({.story_id = 2, .title = "はる"});

    // Amounts stop at a cap that depends on the kind. Coins above 9,999,999 show that number with
    // a K, 150 tickets read as 100, and 1200 pieces of food as "999+".
    EXPECT_EQ(UtilScene::getDispItemNameNum(Item, 2, 12'345'678), "こばん9,999,999K");
    // The false leaves out the name, and only the amount remains.
    EXPECT_EQ(UtilScene::getDispItemNameNum(Item, 3, 150, false), "100枚");
    EXPECT_EQ(UtilScene::getDispItemNameNum(Food, 2, 1200), "にぼし×999+");
    // The last false drops the count, leaving the kind and the title. A costume without a known
    // name shows the count alone, and the kind `None` gives an empty text.
    EXPECT_EQ(UtilScene::getDispItemNameNum(Story, 2, 1, true, false), "ストーリー「はる」");
    EXPECT_EQ(UtilScene::getDispItemNameNum(Costume, 2, 1), "×1");
    EXPECT_EQ(UtilScene::getDispItemNameNum(None, 2, 1), "");
}

}  // namespace
}  // namespace Scenes
