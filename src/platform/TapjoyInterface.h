#pragma once

#include <string>

#include "engine/base/Callback.h"
#include "engine/base/Singleton.h"
#include "engine/services/Java.h"
#include "platform/OwnOverlay.h"

/// The offer wall, the reward video and the analytics events. Everything here runs on the main thread.
class TapjoyInterface : public engine::Singleton<TapjoyInterface> {
public:
    enum class TarackType {
        Tutorial = 0,
        Gacha = 1,
        BuyFood = 2,
        BuyFreeCoin = 3,
        MissionClear = 4,
        QuestClear = 5,
        QuestQuick = 6,
        HarvestQuickOne = 7,
        HarvestQuickAll = 8,
        CreateFood = 9,
        StoryUnlock = 10,
    };

    /// The SDK's handle of a placement.
    using Placement = int;

    void initTapjoy();
    void showOfferwallAction();
    /// Set the two callbacks first.
    void showVideoAction();

    /// Sends nothing until the SDK has connected.
    void trackEvent(TarackType kind, const std::string& parameter1, const std::string& parameter2);
    void trackPurchase(const std::string& productId, const std::string& currency, double price,
                       const char* campaignId = nullptr);
    void setUserId(const std::string& userId);
    void setUserLevel(int level);
    void setUserCohortVariable(int index, const std::string& value);

    /// Each runs at most once, and is dropped when the video fails or is closed early.
    engine::Callback<void()> contentShowCallback;
    engine::Callback<void()> videoCompleteCallback;

    // The Java side's answers to the three actions above.
    void connect(engine::JavaObject context);
    void requestOfferwall(const engine::JavaObject& context);
    void requestVideo(const engine::JavaObject& context);

    // The SDK's listener.
    void onConnectSuccess();
    void onRequestSuccess(Placement placement);
    void onRequestFailure();
    void onContentShow();
    void onContentDismiss();
    void onVideoError();
    void onVideoComplete();
    // The game has no use for the rest of it. A closed video is followed by the dismissal of its content.
    void onConnectFailure() {}
    void onContentReady() {}
    void onVideoStart() {}
    void onVideoClose() {}
    void onPurchaseRequest() {}
    void onRewardRequest() {}

private:
    static bool callJava(const char* method);
    static void setVideoLisnner();

    void open(const char* javaMethod);
    void requestPlacement(const engine::JavaObject& context, const std::string& name);
    void finish();

    bool _isInit = false;
    /// That of `open`, until the content shows or fails. After that an overlay is another's, such as that of the
    /// request that a finished video sends for its reward, whose answer takes it down.
    platform::OwnOverlay overlay_;
    engine::JavaObject _context;
    std::string _offerwallName;
    std::string _videoName;
};
