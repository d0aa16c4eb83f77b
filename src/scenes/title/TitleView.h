#pragma once

#include <optional>

#include "net/Types.h"
#include "scenes/title/DownloadScene.h"
#include "scenes/title/TitleModel.h"

namespace Scenes {

class DrumrollNode;
class RegisterNode;

/// Draws the title and hosts every popup on the way into the game. What the player chooses goes to its callbacks.
class TitleView : public View<TitleModel> {
public:
    ~TitleView() override;

    void initView() override;
    void showTapToStart();
    void hideTapToStart();
    void playMovie();

    void showPolicyPopup();
    /// The navigator's welcome, which ends in the registration popup.
    void showTutorialTalk();
    void closeResisterPopup();
    void showErrorMessage(Network::ResultId refusal);

    void pressedTakeover();
    void showTakeOverErrorPopup();
    void showTakeoverResultPopup();
    void showResourceDownloadConfirm();

    void downloadTutorial1(Callback<> then);
    void downloadTutorial2(Callback<> then);
    void startResourceDwnload();

    /// The player has pressed one of the four buttons; and is back at the idle title.
    Callback<> busyCallback, idleCallback;
    Callback<> startCallback, takeoverCallback, supportCallback, resourceCallback;
    Callback<> policyCallback;
    Callback<void(const std::string& name, const std::string& birthday)> registCallback;
    Callback<> takeoverConfirmedCallback;
    Callback<> cacheClearCallback;

private:
    void initKeyVisual();
    void initMovie();
    void initBtn();
    void updateUserId();
    void beginIdling();
    static void playTitleCall();

    void closeTutorialTalk();
    void showResisterPopup();
    void offerBirthdays(RegisterNode* form);
    DrumrollNode* pickNumber(int first, int last, RegisterNode* form, void (RegisterNode::*set)(int));
    void showTakeoverConfirmPopup();
    void showWarning(const std::string& text);
    void download(DownloadModel::DownloadType type, Callback<> then);
    PopupNode* addPopup(PopupNode* popup, const std::string& name = {});

    /// What the registration popup last handed over, with which it opens again after a refusal.
    struct Registration {
        std::string name;
        int year = 0;
        int month = 0;
    };
    std::optional<Registration> sent_;
};

}  // namespace Scenes
