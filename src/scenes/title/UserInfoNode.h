#pragma once

#include "framework/base/Triad.h"

namespace Scenes {

struct UserInfoModel : Model {
    static std::string getFavoriteCharName();
    /// "199005" reads "1990年 5月". An account that was taken over may hold less, which reads as nothing.
    static std::string birthdayText(const std::string& birthday);
};

class UserInfoView : public View<UserInfoModel> {
public:
    void initView() override;
    void showPopupName();

    Callback<> nameChangeCallback, changeFavoriteCallback;

private:
    void showName();
};

/// The player's card: name, id, birth month and favourite cat.
class UserInfoNode : public NodeTriad<UserInfoNode, UserInfoModel, UserInfoView> {
public:
    void createModule();
};

}  // namespace Scenes
