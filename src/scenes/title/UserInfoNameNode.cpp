/*
 * Shows a popup in which the player types a new name, and sends that name to the server. The name
 * that waits lives in the shared OptionApi object, while the name in force is read from UserData,
 * so the two labels can differ until a change succeeds. A press travels from the view's callbacks
 * through createModule to the model, and the answer comes back through completedCallback, where
 * the result code decides between success and refusal.
 */
#include "scenes/title/UserInfoNameNode.h"

#include "data/master/MConstant.h"
#include "framework/Prelude.h"
#include "framework/bars/HeaderLayer.h"
#include "net/OptionApi.h"
#include "scenes/title/PlayerName.h"

namespace Scenes {
namespace {

// The content's own "btnOk" waits for a typed name. "変更" sends whatever name waits, for the server to judge.
constexpr const char* kReadyMark = "btnOk";

Network::OptionApi& api() { return *Network::OptionApi::getInstance(); }

}  // namespace

// Starts the waiting name as the current one, so the text area opens with it and the new-name
// label is filled before anything is typed.
void UserInfoNameModel::initModel() { api().setName(UserData::getInstance()->getUserName()); }

const std::string& UserInfoNameModel::getPendingName() { return api().getName(); }

void UserInfoNameModel::takeTyped(const std::string& typed) {
    api().setName(typed.empty() ? DataBase::MConstantDao::getInstance()->getDefaultUserName() : tidyName(typed));
}

void UserInfoNameModel::changeName() {
    // The handler is set before the request goes out, and it runs for refusals too, so whoever
    // takes completedCallback must check the result code.
    api().whenCompleted(this, [this](Network::OptionApiType) { completedCallback(); });
    api().sendName();
}

void UserInfoNameView::initView() {
    popup_ = PopupNode::createNode();
    popup_->setName("UserInfoNameView");
    popup_->addContentWithTwoBtn(load("Scene/Option/UserInfoNameNode.csb"), PopupType::Middle, false, "", "変更",
                                 "キャンセル");
    popup_->btnLeftCallback = whileAlive([this] { closeCallback(); });
    popup_->btnRightCallback = whileAlive([this] { changeCallback(); });
    popup_->closedCallback = whileAlive([this] { owner()->removeFromParent(); });
    owner()->addChild(popup_.get());

    bind("btnChangeName", &textAreaCallback, {.bounce = false});
    field_.attach(root(), "btnChangeName", {});
    field_.returnCallback = [this](const std::string& typed) {
        UserInfoNameModel::takeTyped(typed);
        showNames();
        // takeTyped has already tidied the text, so this tests what would be sent and not the raw
        // input.
        setEnabled(kReadyMark, !UserInfoNameModel::getPendingName().empty());
    };
    showNames();
    setEnabled(kReadyMark, false);
}

void UserInfoNameView::showNames() {
    setText("txtNowNameValue", UserData::getInstance()->getUserName());
    setText("txtNewNameValue", UserInfoNameModel::getPendingName());
}

void UserInfoNameView::finishChangeName() {
    UtilScene::getInstance()->showMessagePopup("", "あなたの名前を変更しました。");
    setText("txtNowNameValue", UserData::getInstance()->getUserName());
    // Locks the button again after a success; the next typed name that is not empty unlocks it.
    setEnabled(kReadyMark, false, false);
}

void UserInfoNameView::showErrorMessage() {
    const Network::ResultId status = api().getResultCode();
    // Only refusals of the name itself are explained here; other failures add no message.
    if (isNameRefusal(status)) UtilScene::showEmphasisMessagePopup("", nameRefusalText(status));
}

void UserInfoNameView::closePopup() {
    HeaderManager::updateHeader();
    popup_->closePopup();
}

void UserInfoNameNode::createModule() {
    initModule();
    UserInfoNameView* view = getView();
    view->closeCallback = [view] { view->closePopup(); };
    view->textAreaCallback = [view] { view->showTextArea(); };
    view->changeCallback = [this] { getModel()->changeName(); };
    getModel()->completedCallback = [this, view] {
        if (api().getResultCode() != Network::Success) return UserInfoNameView::showErrorMessage();
        changedCallback();
        view->finishChangeName();
    };
}

}  // namespace Scenes
