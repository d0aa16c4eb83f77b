/*
 * Runs the game's bridges to Java against a scripted Java side and checks what crosses in both
 * directions. Outgoing calls end up in ScriptedJava, which records them and answers from a table.
 * Incoming ones go through the functions in `natives`, after which a frame has to run before the
 * result is checked. What the game is asked to do arrives through the GameHooks that the fixture
 * fills in: texts and sound requests are added to `shown` in order, and the loading overlay is
 * mirrored in `overlay`.
 */
#include <functional>

#include "engine/SandboxedStage.h"
#include "engine/base/Clock.h"
#include "platform/FacebookInterface.h"
#include "platform/FoxPlugin.h"
#include "platform/LineInterface.h"
#include "platform/LocalNotification.h"
#include "platform/NativeBridge.h"
#include "platform/Natives.h"
#include "platform/NoahInterface.h"
#include "platform/PhotoInterface.h"
#include "platform/PlatformUtils_objc.h"
#include "platform/ScriptedJava.h"
#include "platform/ShopManager.h"
#include "platform/StoreInterface.h"
#include "platform/TapjoyInterface.h"
#include "platform/Twitter.h"

namespace platform {
namespace {

using Texts = std::vector<std::string>;

/// The bridges between a scripted Java side and a game that only notes what it is asked to show.
class BridgesTest : public SandboxedStage {
protected:
    // Resets the fields here as well as at their declaration, because several tests call restart()
    // and then compare `shown` or `overlay` from a clean start.
    void SetUp() override {
        SandboxedStage::SetUp();
        java = ScriptedJava::install();
        overlay = false;
        shown.clear();
        hooks().showLoading = [this](bool up) { overlay = up; };
        // The prefix keeps an error apart from a plain message with the same text, since both go
        // into one list.
        hooks().showError = [this](const std::string& text) { shown.push_back("error " + text); };
        hooks().showMessage = [this](const std::string& text) { shown.push_back(text); };
        hooks().restoreVolumes = [this] { shown.push_back("volume"); };
    }

    static GameHooks& hooks() { return *GameHooks::getInstance(); }
    static TapjoyInterface& tapjoy() { return *TapjoyInterface::getInstance(); }

    // Delivers one Tapjoy event and runs a frame, so that whatever the event leaves for the next
    // frame has happened when the caller checks.
    static void listener(const std::string& call) {
        natives::tapjoyListenerCall(call, 1);
        frame();
    }

    std::shared_ptr<ScriptedJava> java;
    bool overlay = false;
    Texts shown;
};

// A Java VM finds a method by its signature, so one wrong type makes the call a silent no-op on the phone.
TEST_F(BridgesTest, EveryCallNamesItsJavaMethodWithTheRightSignature) {
    const std::string purchase = "util/purchase/PurchaseInterface";
    const std::string line = "util/share/line/LineInterface";
    const std::string noah = "util/noah/NoahInterface";
    const std::string activity = "app/mewlark/AppActivity";
    const std::string crypt = "util/device/Crypt";
    const std::string fox = "util/fox/FoxPlugin";
    // A signature lists the parameter types in brackets and then the result:
    // "(I[BLjava/lang/String;Ljava/lang/String;)[B" takes an int, a byte array and two strings and
    // returns a byte array. The Java name can differ from the C++ one, as with saveFile, which
    // calls saveTxt, so both are spelled out in each row.
    const struct {
        // A std::function returning void drops any result, so functions that return something,
        // such as generateUUID, fit without a wrapper.
        std::function<void()> call;
        std::string className, method, signature;
    } cases[] = {
        {[] { PurchaseUtil::productRequestStart("goods"); }, purchase, "productRequestStart",
         "(Ljava/lang/String;Ljava/lang/String;)V"},
        {[] { PurchaseUtil::getNotificationCount(); }, purchase, "getNotificationCount", "()I"},
        {[] { PurchaseUtil::getNotification(0); }, purchase, "getNotification", "(I)Ljava/lang/String;"},
        {[] { PurchaseUtil::getNotificationTransactionReciept(0); }, purchase, "getTransactionNotification",
         "(I)Ljava/lang/String;"},
        {[] { PurchaseUtil::getTransactionNotificationRecipt(0); }, purchase, "getTransactionNotificationRecipt",
         "(I)Ljava/lang/String;"},
        {[] { PurchaseUtil::getTransactionNotificationSignature(0); }, purchase, "getTransactionNotificationSignature",
         "(I)Ljava/lang/String;"},
        {[] { PurchaseUtil::removeNotification(0); }, purchase, "removeNotification", "(I)V"},
        {[] { FacebookInterface::getInstance()->sendMessageWithImage("a.jpg", "b"); },
         "util/share/facebook/FacebookInterface", "sendMessageWithImage", "(Ljava/lang/String;Ljava/lang/String;)V"},
        {[] { LineInterface::postImg("a.jpg"); }, line, "postImg", "(Ljava/lang/String;)V"},
        {[] { LineInterface::postMsg("b"); }, line, "postMsg", "(Ljava/lang/String;)V"},
        {[] { LineInterface::postTwitterImgAndMsg("a", "b"); }, line, "postTwitterImgAndMsg",
         "(Ljava/lang/String;Ljava/lang/String;)V"},
        {[] { LineInterface::postFacebookImgAndMsg("a", "b"); }, line, "postFacebookImgAndMsg",
         "(Ljava/lang/String;Ljava/lang/String;)V"},
        {[] { PhotoInterface::getInstance()->saveImageToPhotosAlbum("a.jpg"); }, "util/share/file/PhotoInterface",
         "saveImageToPhotosAlbum", "(Ljava/lang/String;)V"},
        {[] { PhotoInterface::getInstance()->saveFile("b"); }, "util/share/file/PhotoInterface", "saveTxt",
         "(Ljava/lang/String;)V"},
        {[] { Share::Twitter::getAuthorized(); }, "util/share/twitter/TwitterInterface", "getAuthorized", "()Z"},
        {[] { Share::Twitter::requestPostImage("b", "a.jpg"); }, "util/share/twitter/TwitterInterface", "request",
         "(Ljava/lang/String;Ljava/lang/String;)V"},
        {NoahInterface::initNoah, noah, "initNoah", "()V"},
        {NoahInterface::showBanner, noah, "showBanner", "()V"},
        {NoahInterface::closeBanner, noah, "closeBanner", "()V"},
        {NoahInterface::deleteBanner, noah, "deleteBanner", "()V"},
        {NoahInterface::showReview, noah, "showReview", "()V"},
        {[] { LocalNotification::show("b", 60, LocalNotification::kFoodId); }, activity, "showLocalNotification",
         "(Ljava/lang/String;II)V"},
        {[] { LocalNotification::cancel(LocalNotification::kFoodId); }, activity, "cancelLocalNotification", "(I)V"},
        {[] { NativeBridge::clipbordCopy("b"); }, "util/UtilNative", "clipbordCopy", "(Ljava/lang/String;)V"},
        {[] { StoreInterface::showStore("url"); }, "util/store/StoreInterface", "showStore", "(Ljava/lang/String;)V"},
        {[] { tapjoy().initTapjoy(); }, "util/tapjoy/TapjoyInterface", "initTapjoyAndroid", "()V"},
        {PlatformUtils_objc::generateUUID, "util/device/UUIDUtil", "generateUUID", "()Ljava/lang/String;"},
        {[] { PlatformUtils_objc::AES128Cryption(0, {1}, "key", "iv"); }, crypt, "crypt",
         "(I[BLjava/lang/String;Ljava/lang/String;)[B"},
        {[] { PlatformUtils_objc::AES128Cryption_Userid(0, {1}, "key", "iv"); }, crypt, "crypt_userid",
         "(I[BLjava/lang/String;Ljava/lang/String;)[B"},
        {[] { FoxPlugin::sendConversion("mewlark://"); }, fox, "sendConversion", "(Ljava/lang/String;)V"},
        {[] { FoxPlugin::addParameter("_sku", "KOBAN"); }, fox, "addParameter",
         "(Ljava/lang/String;Ljava/lang/String;)V"},
        {[] { FoxPlugin::sendLtv(7444); }, fox, "sendLtv", "(I)V"},
    };
    for (const auto& c : cases) {
        // Emptied before each call, so the comparison with a one-element list also fails when a
        // bridge makes no call at all or a second one.
        java->signatures.clear();
        c.call();
        EXPECT_EQ(java->signatures, Texts{c.className + " " + c.method + " " + c.signature});
    }
}

TEST_F(BridgesTest, HoweverAVideoEndsNothingIsLeftBehind) {
    // Each row is one way for a video to end: the events Java sends after the request, and what
    // the game must have been told by then. A video that mutes the music must either pay the
    // reward or give the volume back, and one that never starts still gives the volume back.
    const struct {
        const char* name;
        bool connected;
        const char* missingMethod;
        Texts events;
        Texts expected;
    } cases[] = {
        {"watched",
         true,
         "",
         {"onRequestSuccess", "onContentShow", "onContentShow", "onVideoComplete", "onContentDismiss"},
         {"mute", "reward"}},
        {"closed early",
         true,
         "",
         {"onRequestSuccess", "onContentShow", "onVideoClose", "onContentDismiss"},
         {"mute", "volume"}},
        {"broken", true, "", {"onRequestSuccess", "onContentShow", "onVideoError"}, {"mute", "volume"}},
        {"refused", true, "", {"onRequestFailure"}, {"volume"}},
        {"no content", true, "isContentAvailable", {"onRequestSuccess"}, {"volume"}},
        {"no Java side", true, "showVideoAndroid", {}, {"volume"}},
        {"not connected", false, "", {}, {"volume"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        restart();
        // Replaces the whole table, so a method that was missing in the previous case answers
        // again.
        java->answers = {{"isContentAvailable", true}};
        // An entry that holds nothing makes ScriptedJava return no value, as for a method that is
        // missing or throws. A method without an entry is answered with the result type of the
        // call.
        java->answers[c.missingMethod] = std::nullopt;
        // The connection has to be reported before the video is asked for; without it the request
        // must end at once.
        if (c.connected) listener("onConnectSuccess");

        tapjoy().contentShowCallback = [this] { shown.push_back("mute"); };
        tapjoy().videoCompleteCallback = [this] { shown.push_back("reward"); };
        tapjoy().showVideoAction();
        // The overlay stays up only while an answer is still to come. The two cases without events
        // fail inside showVideoAction, so it must be down already.
        EXPECT_EQ(overlay, !c.events.empty());
        for (const std::string& event : c.events) listener(event);
        EXPECT_FALSE(overlay);

        // A later offer wall must not pay the reward or mute the music.
        listener("onContentShow");
        listener("onVideoComplete");
        // In "watched" onContentShow comes three times, counting the late one, but "mute" is noted
        // once, so the callbacks must not fire again after their first use.
        EXPECT_EQ(shown, c.expected);
    }
}

// The reward of a finished video is asked for under the overlay of its own request, which its answer takes down; what
// the content reports after that must leave that overlay up.
TEST_F(BridgesTest, AVideoLeavesTheOverlayOfItsRewardUp) {
    java->answers = {{"isContentAvailable", true}};
    listener("onConnectSuccess");
    // Takes the place of the request for the reward, which raises the overlay through the same
    // hook. Nothing answers it in this test, so the overlay must still be up after the last event.
    tapjoy().videoCompleteCallback = [] { hooks().showLoading(true); };
    tapjoy().showVideoAction();
    for (const char* event :
         {"onRequestSuccess", "onContentShow", "onVideoComplete", "onContentShow", "onContentDismiss"}) {
        listener(event);
    }
    EXPECT_TRUE(overlay);
}

TEST_F(BridgesTest, TapjoyTracksOnceConnectedAndNamesPlacementsByServer) {
    // An event tracked before the connection is dropped and not kept for later: it is absent from
    // the calls compared at the end.
    tapjoy().trackEvent(TapjoyInterface::TarackType::Gacha, "early", "");
    listener("onConnectSuccess");
    // Once connected, a second start must not reach Java, so no initTapjoyAndroid appears in the
    // list below.
    tapjoy().initTapjoy();
    tapjoy().trackEvent(TapjoyInterface::TarackType::HarvestQuickOne, "にんじん", "1");
    // 11 is cast to a type that has no names to send, and must leave no call.
    tapjoy().trackEvent(static_cast<TapjoyInterface::TarackType>(11), "unknown", "");

    // Decides the placement name: with this answer the wall is requested as "offerwall_r".
    hooks().isAppServer = [] { return true; };
    tapjoy().showOfferwallAction();
    natives::showWall(nullptr);
    frame();
    // The whole list is compared, so the order counts and any extra call fails. ScriptedJava
    // writes an object argument as "object", whatever it holds.
    EXPECT_EQ(java->calls, (Texts{"trackEvent(収穫時短, 収穫時短-単品, にんじん, 1)", "showWallAndroid()",
                                  "createPlacement(object, offerwall_r)", "requestContent(0)"}));
}

TEST_F(BridgesTest, TheReviewPromptStopsForGoodOnceAnswered) {
    NoahInterface::showReview();
    EXPECT_EQ(java->calls, Texts{"showReview()"});
    natives::doneReview();
    frame();
    // The answer has to outlast the restart, so remembering it in memory alone would not be
    // enough.
    restart();
    NoahInterface::showReview();
    EXPECT_EQ(java->calls, Texts{});
}

TEST_F(BridgesTest, ALogoutThatWaitedForTheReturnSavesNoTime) {
    double now = 1000;
    engine::Clock::setSource([&] { return now; });
    hooks().saveLogoutTime = [&] { shown.push_back(fmt::to_string(now)); };
    // Without a wait the time is saved as 1000. In the second round the request is made at 1000
    // but its frame runs at 4600, as after a stay in the background, and nothing may be saved.
    for (const double wait : {0, 3600}) {
        natives::logoutTime();
        now += wait;
        frame();
    }
    EXPECT_EQ(shown, Texts{"1000"});
}

TEST_F(BridgesTest, APurchaseThatGoesWrongTakesTheOverlayDown) {
    const std::string error = "error 購入エラーが発生しました。";
    // The store holds no transaction, so even "purchased" is an error.
    const std::pair<int, Texts> cases[] = {
        {natives::kStoreCancelled, {}}, {7, {error}}, {natives::kStorePurchased, {error}}};
    for (const auto& [storeResult, expected] : cases) {
        restart();
        auto* shop = add<Scenes::ShopManager>();
        // None of these results may complete the purchase, so reaching this callback fails the
        // test.
        shop->completeCallback = [] { FAIL(); };
        shop->purchase("goods");
        // Gives the purchase time to get under way; the overlay must be up before the result
        // comes, or its going down would prove nothing.
        run(0.2f);
        EXPECT_TRUE(overlay);

        natives::nativePurchaseCallback(storeResult);
        run(0.2f);
        EXPECT_FALSE(overlay);
        // A cancelled purchase ends silently, while the other two results show the same error text
        // once.
        EXPECT_EQ(shown, expected);
    }
}

TEST_F(BridgesTest, AResultDoesNotReachAShopThatHasClosed) {
    auto* shop = add<Scenes::ShopManager>();
    shop->purchase("goods");
    run(0.2f);
    shop->removeFromParent();
    frame();
    // The handler is static and outlives the shop, so it must be cleared when the shop goes; a
    // later result would otherwise be handed to a shop that is no longer there.
    EXPECT_EQ(PurchaseUtilAndroid::handler, nullptr);
}

}  // namespace
}  // namespace platform
