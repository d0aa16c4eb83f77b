#pragma once

#include "framework/base/Widgets.h"

namespace Scenes {

/// What every view has: its owner, its scene file, and short ways to reach that file's widgets.
class ViewBase : public Ref {
public:
    void setOwner(Node* owner) { owner_ = owner; }
    Node* owner() const { return owner_; }
    /// Where widgets are looked up: the file that `load` has read, or before that the owner.
    Node* root() const { return root_ ? root_.get() : owner(); }

    virtual void initView() {}

protected:
    /// Reads the view's scene file, which the caller adds to the owner or hands to a popup.
    Node* load(const std::string& file);
    /// Reads it and adds it to the owner.
    Node* loadIntoOwner(const std::string& file);

    template <class T = Node>
    T* widget(std::string_view name) const {
        return find<T>(root(), name);
    }

    /// The action is dropped once the view is gone.
    Button* bind(std::string_view name, const ButtonAction& action, ButtonOptions options = {}) const {
        return bindButton(root(), name, action.heldBy(this), options);
    }

    /// For texts and bitmap-font labels alike.
    void setText(std::string_view name, const std::string& text) const;
    void setVisible(std::string_view name, bool visible) const { UtilScene::setVisibleNode(root(), name, visible); }
    void setImage(std::string_view name, const std::string& path) const { UtilScene::setImg(root(), name, path); }
    void setEnabled(std::string_view name, bool enabled, bool tint = true) const {
        UtilScene::setEnebleButton(root(), name, enabled, tint);
    }

    template <class Function>
    auto whileAlive(Function function) const {
        return engine::whileAlive(this, std::move(function));
    }

private:
    WeakRef<Node> owner_;
    WeakRef<Node> root_;
};

/// Builds a full screen: scene file, header, side menu, music and buttons.
class BaseView : public ViewBase {
public:
    void initView() override;

    bool getShowHeaderFlag() const { return showHeaderFlag; }
    void setShowHeaderFlag(bool show) { showHeaderFlag = show; }
    bool getShowMenuFlag() const { return showMenuFlag; }
    void setShowMenuFlag(bool show) { showMenuFlag = show; }

protected:
    /// Sets the four members below.
    virtual void setupViewInfo() {}
    virtual void initBtn() {}

    std::string csbName;
    std::string bgmName;
    bool showHeaderFlag = true;
    bool showMenuFlag = true;
};

}  // namespace Scenes
