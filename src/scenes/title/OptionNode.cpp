/*
 * Connects the option popup to the stored volumes, the notification switch and the take-over id.
 * The view binds buttons to callbacks; the node fills those in, writes a change through
 * PlatformUtils or PushSwitch and then has the view read the state back, so the buttons show what
 * is really set. Issuing an id goes through the model to OptionApi and returns by
 * completedCallback.
 */
#include "scenes/title/OptionNode.h"

#include "framework/Prelude.h"
#include "net/OptionApi.h"
#include "net/PlatformUtils.h"
#include "net/StoredKeys.h"
#include "platform/NativeBridge.h"
#include "scenes/title/OptionPushNode.h"
#include "scenes/title/PushSwitch.h"
#include "scenes/title/SettingsPopup.h"

namespace Scenes {
namespace {

using Network::OptionApi;
using Network::PlatformUtils;

constexpr const char* kBgmRow = "StageBtnNodeBgm";
constexpr const char* kVoiceRow = "StageBtnNodeVoice";
constexpr Id kSampleVoice = 991022;

// Empty while no id is stored; setTransferId shows that case as not issued.
std::string storedTransferId() { return UserDefault::getInstance()->getStringForKey(Network::kTransferIdKey, ""); }

}  // namespace

void OptionModel::sendApi() {
    OptionApi::getInstance()->whenCompleted(this, [this](Network::OptionApiType) {
        // An answer without an id is passed over, and no notice appears.
        if (!OptionApi::getInstance()->getTransferId().empty()) completedCallback();
    });
    OptionApi::getInstance()->sendTransfer();
}

void OptionView::initView() {
    openSettingsPopup(owner(), "OptionView", load("Scene/Option/OptionNode.csb"), "オプション");
    bind("btnPushOn", {&pushCallback, true});
    bind("btnPushOff", {&pushCallback, false});
    bind("btnPushDetail", &pushDetailCallback);
    bind("btnId", &issueIdCallback);
    bind("btnCopy", &copyIdCallback);
    bindVolumeSteps(kBgmRow, bgmVolumeCallback);
    bindVolumeSteps(kVoiceRow, voiceVolumeCallback);

    updateVolumeSettings();
    setTransferId();
    updatePushSettings();
}

void OptionView::bindVolumeSteps(std::string_view row, const Callback<void(int)>& callback) {
    const auto bindStep = [&](Button* button, int step) {
        // Takes the callback's address, so the argument must be a member that outlives the
        // buttons, not a temporary.
        ButtonTouchHandler::attach(button, ButtonAction(&callback, step).heldBy(this), {.releaseTagTest = false});
    };
    forEachNumbered<Button>(widget(row), "btn", bindStep, 0);
}

void OptionView::updateVolumeSettings() {
    showVolume(kBgmRow, PlatformUtils::getInstance()->getVolumeBgmSe());
    showVolume(kVoiceRow, PlatformUtils::getInstance()->getVolumeVoice());
}

void OptionView::showVolume(std::string_view row, int volume) {
    // The button of the current step is disabled: at volume 3, button 3 cannot be pressed and the
    // others can.
    forEachNumbered<Button>(
        widget(row), "btn", [volume](Button* button, int step) { button->setEnabled(step != volume); }, 0);
}

void OptionView::updatePushSettings() {
    // Either on or off can be pressed, whichever would change the state, and the details need the
    // master switch on.
    const bool on = PushSwitch::isMasterOn();
    setEnabled("btnPushOn", !on);
    setEnabled("btnPushOff", on);
    setEnabled("btnPushDetail", on);
}

void OptionView::setTransferId() {
    const std::string id = storedTransferId();
    setText("txtShowId", id.empty() ? "引き継ぎID未発行" : id);
    setEnabled("btnCopy", !id.empty());
}

void OptionView::showId() {
    // The notice takes the id from the API; its callback then updates the field from the stored
    // one.
    notice(fmt::format("引き継ぎIDを更新しました。\n\nあなたの引き継ぎIDは\n[{}]です。\n\n"
                       "引き継ぎIDは他の人に知られないようにしてください。",
                       OptionApi::getInstance()->getTransferId()),
           whileAlive([this] { setTransferId(); }));
}

void OptionView::showCopyPopup() { notice("引き継ぎIDをコピーしました。"); }

void OptionView::showPushDetailPopup() { addToScene(OptionPushNode::createNode()); }

void OptionNode::createModule() {
    initModule();
    OptionView* view = getView();
    view->bgmVolumeCallback = [this](int step) { updateBgmVolume(step); };
    view->voiceVolumeCallback = [this](int step) { updateVoiceVolume(step); };
    view->pushDetailCallback = &OptionView::showPushDetailPopup;
    view->pushCallback = [view](bool on) {
        // Switched first, since updatePushSettings reads the master state back.
        PushSwitch::turnMaster(on);
        view->updatePushSettings();
    };
    view->issueIdCallback = [this] { getModel()->sendApi(); };
    view->copyIdCallback = [] {
        platform::NativeBridge::clipbordCopy(storedTransferId());
        OptionView::showCopyPopup();
    };
    getModel()->completedCallback = [view] { view->showId(); };
}

void OptionNode::updateBgmVolume(int step) {
    PlatformUtils::getInstance()->setVolumeBgmSe(step);
    applyVolumes();
}

void OptionNode::updateVoiceVolume(int step) {
    PlatformUtils::getInstance()->setVolumeVoice(step);
    applyVolumes();
    // Played after applyVolumes, so the sample is heard at the new volume.
    Sound::SoundManager::getInstance()->playSEVoice(Sound::voiceName(Sound::VOICE, kSampleVoice));
}

void OptionNode::applyVolumes() {
    // The callers have set the new step already. The view comes last and reads the volumes back
    // from PlatformUtils.
    PlatformUtils::getInstance()->saveVolume();
    Sound::SoundManager::getInstance()->setVolume();
    getView()->updateVolumeSettings();
}

}  // namespace Scenes
