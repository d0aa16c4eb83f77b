#pragma once

#include "framework/base/Triad.h"

namespace Scenes {

struct MainMenuModel : Model {};

class MainMenuView : public View<MainMenuModel> {
public:
    void initView() override;
    static void showInfomation();
    static void showOption();
    static void showPurchaseInfoPopup();
    static void showWebView(const std::string& path);

    Callback<> infoCallback, optionCallback, supportCallback, helpCallback;
    Callback<> purchaseCallback, legalCallback, campaignCallback, titleCallback;

private:
    void initBtn();
};

/// The entries of the side menu's "メニュー" popup.
class MainMenuLayer : public LayerTriad<MainMenuLayer, MainMenuModel, MainMenuView> {
public:
    void createModule();

    /// Runs before the game leaves for the title.
    Callback<> closeCallback;
};

}  // namespace Scenes
