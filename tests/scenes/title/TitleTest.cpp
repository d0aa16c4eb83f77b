/*
 * Drives the title from the splash to the home: login, registration, moving an account to another
 * device, purchases left undelivered, and downloads. The tests tap through a Driver and check the
 * popups shown and the requests that its local server recorded. The last part is a table of
 * moments: each TitleMoment tells how to reach a point between two steps and how to go on from it,
 * and followTheRoads plays it once with each disturbance in a fresh Driver. The helpers build on
 * one another, so a change to one step of the welcome or the take-over reaches several tests.
 */
#include <fmt/chrono.h>
#include <gtest/gtest.h>

#include <span>

#include "data/UserData.h"
#include "desktop/phone/Store.h"
#include "driver/Driver.h"
#include "driver/Saves.h"
#include "engine/base/Clock.h"
#include "engine/graphics/TextureCache.h"
#include "engine/loader/SceneFile.h"
#include "engine/scene/Director.h"
#include "engine/services/FileUtils.h"
#include "engine/services/HttpClient.h"
#include "engine/services/UserDefault.h"
#include "framework/base/Widgets.h"
#include "framework/popup/PopupNode.h"
#include "framework/widgets/DrumrollNode.h"
#include "net/PlatformUtils.h"
#include "net/StoredKeys.h"
#include "net/Types.h"
#include "platform/ShopManager.h"
#include "scenes/StepGaps.h"
#include "scenes/title/DownloadScene.h"
#include "scenes/title/OptionNode.h"
#include "scenes/title/RegisterNode.h"
#include "scenes/title/TitleScene.h"
#include "server/LocalServer.h"

namespace {

using namespace engine;
using drive::Driver;
using Scenes::DownloadModel;

// Tests with these options find the game waiting at the title with a returning player, and start
// the login themselves.
const drive::Options kAtTheSplash{.player = drive::Player::Returning, .stayOnTitle = true};

auto countRequests(Driver& game, const std::string& endpoint) {
    // The projection compares only each request's endpoint. Requests made before a restart count
    // too, unless clearRequests was called.
    return std::ranges::count(game.server().requests(), endpoint, &server::RecordedRequest::endpoint);
}

void typeTakeOverId(Driver& game, const std::string& id) {
    game.tap("btnTakeover");
    game.tap("btnId");
    game.type(id);
    // This ends at the tap on register. What follows, a question or a refusal, is left to the
    // caller.
    game.tap("btnRegister");
}

TEST(Title, MovesAnAccountToAnotherDeviceAndTellsTheFirst) {
    // One server outlives all the devices below, so both know the same accounts. It runs on the
    // game's clock.
    server::LocalServer shared({.servedFolder = "served", .clock = Clock::now});
    shared.start();
    const server::Credentials account = shared.createReturningPlayer();
    // The folder stands for the first device: the Driver at the end opens it again and finds what
    // the first one had stored.
    const drive::TemporaryFolder firstProfile;
    const drive::Options firstDevice{
        .launch = {.profile = firstProfile.path, .server = shared.url(), .allAssets = true}};
    std::string issued;
    {
        Driver first(firstDevice);
        drive::saveAccount(account);
        drive::markPacksInstalled(first.game().servedFolder());
        // The account and the pack marks are written while the game is already running, so it
        // restarts to begin from them.
        first.restart();
        first.login();
        Scenes::addToScene(Scenes::OptionNode::createNode());
        first.tap("btnId");
        first.expect("txtContents", "引き継ぎIDを更新しました。");
        // The new id replaces the one in account, which was copied earlier and so still holds the
        // old id.
        issued = UserDefault::getInstance()->getStringForKey(Network::kTransferIdKey);
        first.goTo(SceneId::TITLE);
        // An id typed on the very device that issued it is refused.
        typeTakeOverId(first, issued);
        first.expect("txtContents", "同じ端末へ");
    }
    {
        Driver second({.launch = {.server = shared.url()}});
        typeTakeOverId(second, account.transferId);  // The one that the new id has replaced.
        second.tap("=はい");
        second.expect("txtContents", "引き継ぎIDが無効です。");
        second.tap("=OK");

        // The space in front is deliberate: an id typed with one is still accepted.
        typeTakeOverId(second, " " + issued);
        second.wait(1);
        second.shot("title/take-over");
        second.tap("=はい");
        second.expect("txtContents", "想い出を引き継ぎました。");
        second.tap("=OK");
        second.expect("lblUserID", account.userId);
        second.login();
        EXPECT_EQ(CommonData::UserData::getInstance()->getUserName(), account.name);
    }
    // The first device comes back with its old profile, and learns at its next start that the
    // account has moved.
    Driver first(firstDevice);
    first.tap("btnStart");
    first.expect("txtContents", "他の端末に引き継がれました。");
}

/// Buys coins on the title, and the server's answer to their delivery is lost.
void buyWithoutDelivery(Driver& game) {
    game.until("TaptoStartNode");
    auto* shop = create<Scenes::ShopManager>();
    // The scene holds the shop as a child, so it lives on while the purchase is under way.
    game.scene().addChild(shop);
    // The answer has to be spoiled before the purchase, as the delivery goes out once the store's
    // button is tapped.
    game.server().spoilNext("shop/android", "drop");
    shop->purchase(Scenes::ShopManager::productIdOf(301));
    game.tap("btnBuy");
}

TEST(Title, DeliversALeftOverReceiptBetweenTwoLogins) {
    Driver game(kAtTheSplash);
    buyWithoutDelivery(game);
    game.expect("txtContents", "接続できません");

    game.restart();
    // The delivery that failed before the restart must not be counted below.
    game.server().clearRequests();
    game.login();
    EXPECT_EQ(countRequests(game, "shop/android"), 1);
    // The first login comes before the delivery and the second after it.
    EXPECT_EQ(countRequests(game, "auth/login"), 2);
}

TEST(Title, DeliversAPurchaseThatOnlyTheStoreKnowsOf) {
    Driver game(kAtTheSplash);
    game.until("TaptoStartNode");
    // The store gets the purchase directly, with no ShopManager made by the test, so the game has
    // no record of its own to start from.
    desktop::store::offer(Scenes::ShopManager::productIdOf(301));
    game.tap("btnBuy");

    game.login();
    game.expect("money", "1,030K");
    // Nothing is left in the store, so the purchase has been used up and cannot be delivered
    // again.
    EXPECT_EQ(desktop::store::count(), 0);
}

TEST(Title, EachTitleLoadsTheMastersOnce) {
    Driver game(kAtTheSplash);
    game.until("TaptoStartNode");
    auto* platform = Network::PlatformUtils::getInstance();
    // The flag serves as a marker: loading the masters would set it back to false. It stays true
    // after a second sendApi on the same title, and a new title clears it.
    platform->setIsCheckVersion(true);
    // The cast is to a reference, so it throws if the current scene is not the title.
    dynamic_cast<Scenes::TitleScene&>(game.scene()).sendApi();
    EXPECT_TRUE(platform->getIsCheckVersion());

    game.goTo(SceneId::TITLE);
    game.until("TaptoStartNode");
    EXPECT_FALSE(platform->getIsCheckVersion());
}

/// The registration popup that is open.
Scenes::RegisterNode* registrationForm(Driver& game) {
    Scenes::RegisterNode* form = nullptr;
    // Climbs from the year button through its parents until one of them is the form. If the climb
    // passes the root, form stays null and the error below is thrown.
    for (Node* node = game.until("registerNode/btnYear"); node && !form; node = node->getParent()) {
        form = dynamic_cast<Scenes::RegisterNode*>(node);
    }
    if (!form) throw std::runtime_error("the registration popup holds no form");
    return form;
}

/// A new player who has heard the navigator's welcome.
Scenes::RegisterNode* welcome(Driver& game) {
    game.tap("btnStart");
    game.tap("privacyNode/btnStart");
    game.until("tutorialTalkNode");
    // Five taps go through the whole talk; toTheLastLine stops after four, to leave the last tap
    // to its caller.
    for (int line = 0; line < 5; ++line) game.tap("btnAll");
    return registrationForm(game);
}

TEST(Title, OffersTheMonthsOfThisYearOnlyUpToThisOne) {
    Driver game;
    Scenes::RegisterNode* form = welcome(game);

    const auto monthsOf = [&](int year) {
        // The year is set on the form directly, so only the drum for the months has to be opened.
        form->setYear(year);
        game.tap("btnMonth");
        auto* drum = Scenes::find<Scenes::DrumrollNode>(&game.scene(), "drumrollNode");
        // The rows are counted before OK is tapped, since the drum goes away with its popup.
        const std::size_t months = drum->getModel()->rows.size();
        game.wait(1);
        game.tap("drumrollNode/btnOk");
        // The first drum must be gone before the next call, which looks for one by the same name.
        game.expectNo("drumrollNode");
        return months;
    };
    const std::tm today = fmt::localtime(Clock::now());
    // tm_year counts from 1900 and tm_mon from 0. In May tm_mon is 4, so five months are expected
    // for this year; adding 1899 gives last year, which offers all twelve.
    EXPECT_EQ(monthsOf(today.tm_year + 1900), static_cast<std::size_t>(today.tm_mon + 1));
    EXPECT_EQ(monthsOf(today.tm_year + 1899), 12u);
}

TEST(Title, ARefusedRegistrationOpensAgainWithWhatWasSent) {
    Driver game;
    Scenes::RegisterNode* form = welcome(game);
    struct Case {
        Network::ResultId refusal;
        const char* name;
        int year;
        int month;
        const char* says;
    };
    // Declared outside the loop because the last registration, after it, must send the values of
    // the last case again.
    std::map<std::string, std::string> sent;
    for (const Case& refused : {
             Case{Network::NameLength, "たま", 2001, 7, "8文字以内"},
             Case{Network::NameCharacters, "みけ", 1990, 12, "ひらがな・カタカナ・英数字で、\n入力"},
             Case{Network::NameForbidden, "くろ", 1975, 3, "使用禁止文字"},
             Case{Network::UnknownTransferId, "しろ", 2010, 10, "8文字以内"},
         }) {
        SCOPED_TRACE(refused.refusal);
        game.tap("registerNode/btnName");
        game.type(refused.name);
        form->setYear(refused.year);
        form->setMonth(refused.month);
        // The month is padded to two digits: 2001 and 7 are sent as 200107.
        sent = {{"name", refused.name}, {"birthday", fmt::format("{}{:02}", refused.year, refused.month)}};
        // The server answers only the next registration with this result, so each case has to set
        // its own.
        game.server().spoilNext("auth/regist", std::to_string(refused.refusal));
        game.tap("registerNode/btnRegister");
        game.expectRequest("auth/regist", sent);
        game.expect("txtContents", refused.says);
        game.tap("=OK");

        // The form is looked up afresh, as the pointer from before the refusal belongs to a popup
        // that has closed.
        form = registrationForm(game);
        game.expect("registerNode/txtNewNameValue", refused.name);
        game.expect("registerNode/btnYear", std::to_string(refused.year));
        game.expect("registerNode/btnMonth", std::to_string(refused.month));
    }
    // Nothing is spoiled this time, so the form goes through with the values it kept, and a login
    // follows.
    game.tap("registerNode/btnRegister");
    game.expectRequest("auth/regist", sent);
    game.expectRequest("auth/login");
}

TEST(Download, OverTheTitleItStartsOnceAndBlocksTouches) {
    Driver game(kAtTheSplash);
    game.tap("btnResource");
    game.tap("=はい");
    Node* screen = game.until("DownloadPartsNode");
    while (screen && !dynamic_cast<Scenes::DownloadScene*>(screen)) screen = screen->getParent();
    ASSERT_TRUE(screen);
    // The scene's entry is announced a second time by hand; a second start would show up as
    // another request for the pack.
    screen->onEnterTransitionDidFinish();
    game.runUntil([] { return drive::findShown("txtContents").empty(); });
    // The screen must still be up here, or the tap below would not test whether it holds touches
    // back.
    ASSERT_FALSE(drive::findShown("DownloadPartsNode").empty());
    game.tap(Vec2{667, 400});
    // The requests are counted only when the download is over, so that a late one would be
    // included.
    game.expectNo("DownloadPartsNode");

    // A tap that got through to the title's start would have asked for the maintenance state.
    EXPECT_EQ(countRequests(game, "option/maintenance"), 0);
    EXPECT_EQ(countRequests(game, "res/res_story.zip"), 1);
}

class DownloadModelTest : public testing::Test {
protected:
    DownloadModelTest() {
        game.until("TaptoStartNode");
        model->setDownloadType(DownloadModel::DownloadType::Tutorial1);
    }

    // The game is declared before the model, so it is running when the model is made and is still
    // there when the model is destroyed.
    Driver game{kAtTheSplash};
    RefPtr<DownloadModel> model = makeRef<DownloadModel>();
};

TEST_F(DownloadModelTest, ReportsNothingOnceItIsGone) {
    model->progressCallback = [] { ADD_FAILURE() << "a report after the end"; };
    model->startDownload();
    // The fixture's reference is dropped while the download is under way.
    model = nullptr;
    game.wait(1);
    // The pack was really asked for, so the silence does not come from a download that never
    // began.
    EXPECT_EQ(countRequests(game, "res/res_tutorial1.zip"), 1);
}

TEST_F(DownloadModelTest, FilesAreReadAfreshAfterADownload) {
    const std::string downloads = FileUtils::getInstance()->getWritablePath() + "res/";
    const auto install = [&](const std::string& name, const std::string& picture) {
        FileUtils::write(downloads + "Probe.csb", "<node><node name='" + name + "'/></node>");
        // A picture that ships with the game is copied under the probe's name; value throws if it
        // cannot be read.
        FileUtils::write(downloads + "probe.png", FileUtils::getInstance()->read(picture).value());
    };
    const auto pictureSize = [] { return TextureCache::getInstance()->addImage("probe.png")->getContentSize(); };
    install("old", "Img/Splash/print.png");
    // Both files are read once before they are replaced, so that a cached copy could exist.
    // Without this the new contents would appear in any case.
    ASSERT_TRUE(loadSceneFile("Probe.csb")->findByName("old"));
    const Size oldSize = pictureSize();

    // The new files are written before the download starts, so what the later reads find depends
    // on the caches being dropped by its end.
    install("new", "Img/Splash/emblem.png");
    model->startDownload();
    ASSERT_TRUE(game.runUntil([&] { return model->isComplete(); }));
    EXPECT_TRUE(loadSceneFile("Probe.csb")->findByName("new"));
    // The two pictures differ in width, which is how the old texture would be noticed.
    EXPECT_NE(pictureSize().width, oldSize.width);
}

/// Whether the request that follows the tap by so many answers is under way. Each answer takes one frame, and the
/// next request goes out in the frame that takes it.
auto isAwaitingAnswer(int number) {
    // The predicate steps the game itself: with 1, one frame takes the first answer and the second
    // request is then under way. A call that gives false has still moved the game on. The number
    // is captured by value because the closure outlives this function.
    return [number](Driver& game) {
        for (int frame = 0; frame < number; ++frame) game.frame();
        return !HttpClient::getInstance()->isIdle();
    };
}

bool isAwaiting(Driver&) { return !HttpClient::getInstance()->isIdle(); }

bool isSwitching(Driver&) { return Director::getInstance()->isInTransition(); }

/// Whether a popup plays its close and has yet to hand over.
bool isAnyClosing(const Node& node) {
    // A leaving popup decides the answer for its whole branch: once it is hidden it counts as
    // closed, and its children are not searched.
    if (const auto* frame = dynamic_cast<const Scenes::PopupNode*>(&node); frame && frame->isLeaving()) {
        return node.isVisible();
    }
    return std::ranges::any_of(node.getChildren(), [](const auto& child) { return isAnyClosing(*child); });
}

bool isClosingAPopup(Driver& game) { return isAnyClosing(game.scene()); }

struct TitleMoment {
    const char* name;
    // Each case starts a new Driver with these options, so no state passes from one case to
    // another.
    drive::Options options;
    /// From the title to the tap that opens the moment.
    std::function<void(Driver&)> lead;
    // The lead must stop just short of this tap, which followTheRoads makes itself.
    const char* tapped;
    // Asked again and again after the tap until it holds; a moment that never comes fails the
    // case.
    std::function<bool(Driver&)> isIn;
    /// From the moment on to the home.
    std::function<void(Driver&)> finish;
};

void toTheHome(Driver& game) { game.untilScene(SceneId::HOME); }

void registerAndGoOn(Driver& game) {
    game.tap("registerNode/btnName");
    game.type("たま");
    game.tap("registerNode/btnRegister");
    game.untilScene(SceneId::HOME);
}

void toTheLastLine(Driver& game) {
    game.tap("btnStart");
    game.tap("privacyNode/btnStart");
    game.until("tutorialTalkNode");
    // The fifth tap, which ends the talk, is left to the moment or its lead.
    for (int line = 0; line < 4; ++line) game.tap("btnAll");
}

void refuseTheTakeOver(Driver& game) {
    // The id typed in these cases belongs to no account, so the road goes on with the player's own
    // login.
    game.expect("txtContents", "引き継ぎIDが無効です。");
    game.tap("=OK");
    game.login();
}

void awaitTheDownload(Driver& game) {
    // A download may take longer than the usual wait, hence the longer patience. If it runs out,
    // the case stops here and not at some later tap.
    if (!game.runUntil([] { return drive::findShown("DownloadPartsNode").empty(); }, Driver::kLongPatience)) {
        throw std::runtime_error("the download does not end");
    }
    game.login();
}

/// Leaves a receipt that the server has yet to take, for the next start.
void leaveAReceipt(Driver& game) {
    buyWithoutDelivery(game);
    // Closes the message about the lost connection, so that the restart begins with only the
    // receipt left over.
    game.tap("=OK");
    game.restart();
    game.until("TaptoStartNode");
}

/// Follows each road from the title, with each disturbance in its moment, and on to the home. Where no popup is open
/// the title's back key asks whether to quit, and the player declines.
void followTheRoads(std::span<const TitleMoment> moments) {
    for (const TitleMoment& moment : moments) {
        for (const gaps::Disturbance& disturbance : gaps::kDisturbances) {
            // Every pair of moment and disturbance is a case with its own name, so a failure tells
            // which of them broke.
            gaps::runCase(fmt::format("{} {}", disturbance.name, moment.name), [&] {
                Driver game(moment.options);
                // The start button's place is noted before the lead, which may cover the button or
                // leave it behind; the disturbance later gets this point.
                const Vec2 start = game.until("btnStart")->getWorldBox().center();
                // An empty lead means that the tap can follow straight from the title.
                if (moment.lead) moment.lead(game);
                gaps::tapAndGoOnAtRest(game, moment.tapped);
                // Without this the disturbance could come at the wrong time and the case would
                // pass without having tested anything.
                if (!game.runUntil([&] { return moment.isIn(game); })) throw std::runtime_error("no such moment");
                disturbance.apply(game, start);
                game.wait(1);
                if (!drive::findShown("=ゲームを終了しますか?").empty()) game.tap("=いいえ");

                moment.finish(game);
                game.wait(1);
                EXPECT_FALSE(Util::UtilScene::isLoadingAnim());
                EXPECT_FALSE(CommonData::UserData::getInstance()->getUserId().empty());
                // Not every road registers or takes over, so zero is fine here; two would mean
                // that a disturbance sent the request again.
                EXPECT_LE(countRequests(game, "auth/regist"), 1);
                EXPECT_LE(countRequests(game, "option/transfer"), 1);
                // The receipt that was left is delivered once, after the one answer that was dropped.
                if (countRequests(game, "shop/android") > 0) {
                    EXPECT_EQ(countRequests(game, "shop/android"), 2);
                    game.expect("money", "1,030K");
                }
                if (CommonData::UserData::getInstance()->isTutorial()) {
                    // The welcome has been saved, and the garden's first lesson begins.
                    EXPECT_EQ(CommonData::UserData::getInstance()->getTutorialCheckPoint(), 1);
                } else {
                    // The home has to answer a tap, which shows that nothing left over from the
                    // road still covers it.
                    game.tap("btnPresent");
                    game.expect("lblMaxCount");
                }
            });
        }
    }
}

// The start of a returning player, with a receipt left over or packs to fetch: in each moment between a tap or an
// answer and the step that follows, the back key, a tap on the start button's place and a trip to the background
// change nothing, and the road goes on to the home.
TEST(TitleMoments, TheStartReachesTheHomeWhateverComesBetweenItsSteps) {
    // The start sends its requests one after another: maintenance, login, then versions. Waiting
    // for one answer thus lands in the login and for two in the versions. With a receipt left
    // over, the delivery takes the third place, so the same two answers land there.
    const TitleMoment moments[] = {
        {"while the maintenance check is answered", kAtTheSplash, {}, "btnStart", isAwaiting, toTheHome},
        {"while the login is answered", kAtTheSplash, {}, "btnStart", isAwaitingAnswer(1), toTheHome},
        {"while the versions are answered", kAtTheSplash, {}, "btnStart", isAwaitingAnswer(2), toTheHome},
        {"while the title switches to the home", kAtTheSplash, {}, "btnStart", isSwitching, toTheHome},
        {"while the download screen fetches the packs",
         {.player = drive::Player::Returning, .download = true, .stayOnTitle = true},
         {},
         "btnStart",
         [](Driver&) {
             // The scene is checked as well as the part, because a download started from the title
             // shows a part of the same name.
             return Util::UtilScene::getInstance()->getNowSceneId() == SceneId::DOWNLOAD &&
                    !drive::findShown("DownloadPartsNode").empty();
         },
         toTheHome},
        {"while the login before a left receipt is answered", kAtTheSplash, leaveAReceipt, "btnStart",
         isAwaitingAnswer(1), toTheHome},
        {"while a left receipt is delivered", kAtTheSplash, leaveAReceipt, "btnStart", isAwaitingAnswer(2), toTheHome},
    };
    followTheRoads(moments);
}

// A new player's welcome and registration, the take-over and the cache: the same in each of their moments.
TEST(TitleMoments, TheWelcomeTheTakeOverAndTheCacheReachTheHomeWhateverComesBetweenTheirSteps) {
    const drive::Options newPlayer{};
    // The rows follow the order of the steps. Where two moments share a road, as with the
    // take-over, the lead of the later one goes further, and the finish does only what is still
    // left.
    const TitleMoment moments[] = {
        {"while the welcome's end waits for the registration", newPlayer, toTheLastLine, "btnAll",
         [](Driver& game) { return game.scene().isScheduled("tutorialTalkNode"); }, registerAndGoOn},
        {"while the registration is answered", newPlayer,
         [](Driver& game) {
             // The fifth tap is part of the lead here, since this moment opens only when the
             // filled form is sent.
             toTheLastLine(game);
             game.tap("btnAll");
             game.tap("registerNode/btnName");
             game.type("たま");
         },
         "registerNode/btnRegister", isAwaiting, toTheHome},
        {"while the take-over id's popup closes", kAtTheSplash,
         [](Driver& game) {
             game.tap("btnTakeover");
             game.tap("btnId");
             game.type("abcdefgh");
         },
         "btnRegister", isClosingAPopup,
         [](Driver& game) {
             // The disturbance came before the question was shown, so it is still to be answered
             // here.
             game.tap("=はい");
             refuseTheTakeOver(game);
         }},
        {"while the take-over's question closes", kAtTheSplash, [](Driver& game) { typeTakeOverId(game, "abcdefgh"); },
         "=はい", isClosingAPopup, refuseTheTakeOver},
        {"while the take-over is answered", kAtTheSplash, [](Driver& game) { typeTakeOverId(game, "abcdefgh"); },
         "=はい", isAwaiting, refuseTheTakeOver},
        {"while the cache's versions are answered", kAtTheSplash, [](Driver& game) { game.tap("btnResource"); },
         "=はい", isAwaiting, awaitTheDownload},
        {"while the cache downloads", kAtTheSplash, [](Driver& game) { game.tap("btnResource"); }, "=はい",
         [](Driver&) { return !drive::findShown("DownloadPartsNode").empty(); }, awaitTheDownload},
    };
    followTheRoads(moments);
}

}  // namespace
