#include "engine/SandboxedStage.h"
#include "engine/base/Clock.h"
#include "platform/Natives.h"
#include "platform/NoahInterface.h"
#include "platform/ScriptedJava.h"
#include "platform/ShopManager.h"
#include "platform/TapjoyInterface.h"

namespace platform {
namespace {

using Texts = std::vector<std::string>;

/// The bridges between a scripted Java side and a game that only notes what it is asked to show.
class BridgesTest : public SandboxedStage {
protected:
    void SetUp() override {
        SandboxedStage::SetUp();
        java = ScriptedJava::install();
        overlay = false;
        shown.clear();
        hooks().showLoading = [this](bool up) { overlay = up; };
        hooks().showError = [this](const std::string& text) { shown.push_back("error " + text); };
        hooks().showMessage = [this](const std::string& text) { shown.push_back(text); };
        hooks().restoreVolumes = [this] { shown.push_back("volume"); };
    }

    static GameHooks& hooks() { return *GameHooks::getInstance(); }
    static TapjoyInterface& tapjoy() { return *TapjoyInterface::getInstance(); }

    static void listener(const std::string& call) {
        natives::tapjoyListenerCall(call, 1);
        frame();
    }

    std::shared_ptr<ScriptedJava> java;
    bool overlay = false;
    Texts shown;
};

TEST_F(BridgesTest, HoweverAVideoEndsNothingIsLeftBehind) {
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
        java->answers = {{"isContentAvailable", true}};
        java->answers[c.missingMethod] = std::nullopt;
        if (c.connected) listener("onConnectSuccess");

        tapjoy().contentShowCallback = [this] { shown.push_back("mute"); };
        tapjoy().videoCompleteCallback = [this] { shown.push_back("reward"); };
        tapjoy().showVideoAction();
        EXPECT_EQ(overlay, !c.events.empty());
        for (const std::string& event : c.events) listener(event);
        EXPECT_FALSE(overlay);

        // A later offer wall must not pay the reward or mute the music.
        listener("onContentShow");
        listener("onVideoComplete");
        EXPECT_EQ(shown, c.expected);
    }
}

TEST_F(BridgesTest, TapjoyTracksOnceConnectedAndNamesPlacementsByServer) {
    tapjoy().trackEvent(TapjoyInterface::TarackType::Gacha, "early", "");
    listener("onConnectSuccess");
    tapjoy().initTapjoy();
    tapjoy().trackEvent(TapjoyInterface::TarackType::HarvestQuickOne, "にんじん", "1");
    tapjoy().trackEvent(static_cast<TapjoyInterface::TarackType>(11), "unknown", "");

    hooks().isAppServer = [] { return true; };
    tapjoy().showOfferwallAction();
    natives::showWall(nullptr);
    frame();
    EXPECT_EQ(java->calls, (Texts{"trackEvent(収穫時短, 収穫時短-単品, にんじん, 1)", "showWallAndroid()",
                                  "createPlacement(object, offerwall_r)", "requestContent(0)"}));
}

TEST_F(BridgesTest, TheReviewPromptStopsForGoodOnceAnswered) {
    NoahInterface::showReview();
    EXPECT_EQ(java->calls, Texts{"showReview()"});
    natives::doneReview();
    frame();
    restart();
    NoahInterface::showReview();
    EXPECT_EQ(java->calls, Texts{});
}

TEST_F(BridgesTest, ALogoutThatWaitedForTheReturnSavesNoTime) {
    double now = 1000;
    engine::Clock::setSource([&] { return now; });
    hooks().saveLogoutTime = [&] { shown.push_back(fmt::to_string(now)); };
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
        shop->completeCallback = [] { FAIL(); };
        shop->purchase("goods");
        run(0.2f);
        EXPECT_TRUE(overlay);

        natives::nativePurchaseCallback(storeResult);
        run(0.2f);
        EXPECT_FALSE(overlay);
        EXPECT_EQ(shown, expected);
    }
}

TEST_F(BridgesTest, AResultDoesNotReachAShopThatHasClosed) {
    auto* shop = add<Scenes::ShopManager>();
    shop->purchase("goods");
    run(0.2f);
    shop->removeFromParent();
    frame();
    EXPECT_EQ(PurchaseUtilAndroid::handler, nullptr);
}

}  // namespace
}  // namespace platform
