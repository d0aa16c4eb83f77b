#pragma once

#include "framework/popup/PopupNode.h"
#include "framework/widgets/EditField.h"

namespace Scenes {

/// The name that waits to be sent is kept by the API object.
struct UserInfoNameModel : Model {
    void initModel();
    static const std::string& getPendingName();
    /// An empty text stands for a default name, but one of only spaces leaves no name.
    static void takeTyped(const std::string& typed);
    void changeName();

    Callback<> completedCallback;
};

class UserInfoNameView : public View<UserInfoNameModel> {
public:
    void initView() override;
    void showTextArea() { field_.open(UserInfoNameModel::getPendingName()); }
    void finishChangeName();
    static void showErrorMessage();
    void closePopup();

    Callback<> closeCallback, changeCallback, textAreaCallback;

private:
    void showNames();

    EditField field_;
    WeakRef<PopupNode> popup_;
};

/// The popup in which the player types a new name. It stays open whatever the server answers.
class UserInfoNameNode : public NodeTriad<UserInfoNameNode, UserInfoNameModel, UserInfoNameView> {
public:
    void createModule();

    Callback<> changedCallback;
};

}  // namespace Scenes
