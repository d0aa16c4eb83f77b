#pragma once

#include "engine/ui/ImageView.h"

namespace engine {

/// A box whose mark a tap turns on and off.
class CheckBox : public PictureWidget {
public:
    CheckBox();

    bool loadMarkTexture(const std::string& path);
    bool isSelected() const { return mark_->isVisible(); }
    /// Raises no event.
    void setSelected(bool selected) { mark_->setVisible(selected); }
    void addEventListener(Callback<void(bool selected)> listener) { changeListener_ = std::move(listener); }

protected:
    void onTouch(TouchEventType type, const Touch& touch) override;
    void onResized() override;

private:
    Picture* mark_ = addPicture();
    Callback<void(bool)> changeListener_;
};

}  // namespace engine
