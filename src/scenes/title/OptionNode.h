#pragma once

#include "framework/base/Triad.h"

namespace Scenes {

struct OptionModel : Model {
    /// Asks for a new take-over id, which takes the place of the former one.
    void sendApi();

    Callback<> completedCallback;
};

class OptionView : public View<OptionModel> {
public:
    void initView() override;
    void updateVolumeSettings();
    void updatePushSettings();
    void showId();
    static void showCopyPopup();
    static void showPushDetailPopup();

    Callback<void(int step)> bgmVolumeCallback, voiceVolumeCallback;
    Callback<void(bool on)> pushCallback;
    Callback<> pushDetailCallback, issueIdCallback, copyIdCallback;

private:
    void bindVolumeSteps(std::string_view row, const Callback<void(int)>& callback);
    void showVolume(std::string_view row, int volume);
    void setTransferId();
};

/// The options: two volumes, the notifications and the take-over id. Every change is stored at once.
class OptionNode : public NodeTriad<OptionNode, OptionModel, OptionView> {
public:
    void createModule();

private:
    void updateBgmVolume(int step);
    void updateVoiceVolume(int step);
    void applyVolumes();
};

}  // namespace Scenes
