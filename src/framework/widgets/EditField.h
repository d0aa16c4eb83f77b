#pragma once

#include "framework/base/Widgets.h"

namespace Scenes {

/// A band for typing that opens across the top of the window, clear of a phone's keyboard. A view holds it as a member.
///
/// The view's scene file has a button "btnFilter", which covers the screen meanwhile. It holds the band, at its own
/// position raised by a share of its height: a filter as large as the window puts the band at the window's top.
class EditField : private EditBoxDelegate {
public:
    struct Options {
        int maxLength = 9;
        /// Of the window's height.
        float heightShare = 0.27f;
        /// The band's bottom stands above "btnFilter"'s position by this share of its height.
        float lift = 0.73f;
    };

    EditField() = default;
    EditField(const EditField&) = delete;
    EditField& operator=(const EditField&) = delete;
    ~EditField() override;

    /// Builds "editBox". `opener` names the button that is greyed while the field is open.
    void attach(Node* root, std::string opener, Options options);
    void open(const std::string& text);

    /// Gets the text as typed, once the field has closed.
    Callback<void(const std::string&)> returnCallback;

private:
    void editBoxReturn(EditBox* box) override;
    void coverWindow();
    void setOpen(bool open);

    WeakRef<Node> root_;
    WeakRef<Button> filter_;
    WeakRef<EditBox> box_;
    std::string opener_;
};

}  // namespace Scenes
