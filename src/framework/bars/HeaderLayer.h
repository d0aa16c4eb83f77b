#pragma once

#include "framework/base/Triad.h"

namespace Scenes {

struct HeaderModel : Model {};

class HeaderView : public View<HeaderModel> {
public:
    void initView() override;
    void updateDispData();
    void lockAll() { setButtonsEnabled(false); }
    void unlockAll() { setButtonsEnabled(true); }
    static void showPopupShop();
    static void showPopupUserInfo();

    Callback<> buyCoinsCallback;
    Callback<> userInfoCallback;

private:
    void initBtn();
    void setButtonsEnabled(bool enabled);
};

/// The strip along the top of a screen: the player's name, favourite cat and coins.
class HeaderLayer : public LayerTriad<HeaderLayer, HeaderModel, HeaderView> {
public:
    static constexpr const char* kName = "common_header_node";

    void createModule();
    void updateDisp() { getView()->updateDispData(); }
};

/// Reaches the header of the running scene, or the one below `root`, if there is one.
struct HeaderManager {
    static void updateHeader(Node* root = nullptr);
    static void lock();
    static void unlock();
    static void setVisible(bool visible);
};

/// The greeting of whoever minds the shop.
void playShopVoice();

}  // namespace Scenes
