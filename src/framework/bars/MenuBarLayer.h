#pragma once

#include "framework/base/Triad.h"

namespace Scenes {

class MenuBarModel : public Model {
public:
    static bool isNewStory();
    static bool isFreeGachaWaiting();
};

class MenuBarView : public View<MenuBarModel> {
public:
    enum class MenuBtnId { Quest, Atelier, Gacha, Equip, Shop, Chara, Menu };

    void initView() override;
    /// Refreshes the badges.
    void updateView();

    bool getMenuOpenFlg() const { return open_; }
    void openMenuBar();
    void closeMenuBar();
    void touchMenuBar() { open_ ? closeMenuBar() : openMenuBar(); }

    void lock(MenuBtnId id);
    void unlock(MenuBtnId id);
    void lockAll() { setAllEnabled(false); }
    void unlockAll() { setAllEnabled(true); }

    static void showPopupShop();
    static void showMenuPopupWindow();

    /// Each opens the bar with only one button left to press, and points at it.
    void setTutorialAtelier() { steerTo(MenuBtnId::Atelier); }
    void setTutorialGacha() { steerTo(MenuBtnId::Gacha); }
    void setTutorialQuest() { steerTo(MenuBtnId::Quest); }

    Callback<> toggleCallback;
    Callback<void(MenuBtnId)> menuCallback;

private:
    void initBtn();
    void slide(bool open, Callback<> then);
    void endOpenAnimation();
    void endCloseAnimation() { unlockAll(); }
    void setAllEnabled(bool enabled);
    void steerTo(MenuBtnId id);

    bool open_ = false;
};

/// The fold-out bar on the right edge, which leads to the main screens.
class MenuBarLayer : public LayerTriad<MenuBarLayer, MenuBarModel, MenuBarView> {
public:
    static constexpr const char* kName = "common_side_menu_node";

    void createModule();
};

/// Reaches the menu bar of the running scene, or the one below `root`, if there is one.
struct MenuBarManager {
    static MenuBarView* findView(Node* root = nullptr);
    static void updateMenuBar(Node* root = nullptr);
    static void lock();
    static void unlock();
    static void open();
    static void close();
    static void setVisible(bool visible, Node* root = nullptr);
};

}  // namespace Scenes
