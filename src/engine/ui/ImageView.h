#pragma once

#include "engine/ui/Picture.h"
#include "engine/ui/Widget.h"

namespace engine {

/// A widget that shows a picture behind its children, and has the picture's size until it is given another.
class PictureWidget : public Widget {
public:
    /// Shows a frame of a loaded sheet or else a file. When there is neither, answers false and changes nothing.
    virtual bool loadTexture(const std::string& path);
    /// Empty when it shows nothing.
    const std::string& getTexturePath() const { return picture_->getPath(); }
    Size getTextureSize() const { return picture_->getNaturalSize(); }

    /// Stretches only the middle third of the picture.
    void setScale9Enabled(bool enabled) { setSlicing({enabled ? Slicing::Thirds : Slicing::None}); }
    void setSlicing(Slicing slicing) { picture_->setSlicing(slicing); }
    bool isSliced() const { return picture_->isSliced(); }

    void setContentSize(Size size) override;

protected:
    PictureWidget();

    Picture& picture() const { return *picture_; }
    /// Adds a further picture in front of the former ones.
    Picture* addPicture();
    /// Places the widget's parts after its size has changed.
    virtual void onResized() { picture_->fill({{}, getContentSize()}); }

private:
    Picture* picture_;
    bool sized_ = false;
};

/// A picture as a widget.
class ImageView : public PictureWidget {
public:
    explicit ImageView(const std::string& path = {});
};

}  // namespace engine
