#pragma once

// A tab group is the buttons "btnTab1", "btnTab2" and so on. They stand for the values 0, 1, ... of an int or an enum.

#include "framework/base/Widgets.h"

namespace Scenes {

/// `callback` is a member of the view, read at each tap.
template <class Tab>
void bindTabs(const Node* root, std::string_view prefix, const Callback<void(Tab)>* callback,
              ButtonOptions options = {}) {
    forEachNumbered<Button>(root, prefix, [&](Button* button, int number) {
        ButtonTouchHandler::attach(button, {callback, static_cast<Tab>(number - 1)}, options);
    });
}

/// Marks the chosen tab by disabling it, and enables the others.
template <class Tab>
void selectTab(const Node* root, std::string_view prefix, Tab chosen) {
    forEachNumbered<Button>(root, prefix, [chosen](Button* button, int number) {
        button->setEnabled(static_cast<Tab>(number - 1) != chosen);
    });
}

}  // namespace Scenes
