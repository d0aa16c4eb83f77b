/*
 * Fits a picture to its widget, or the widget to its picture while no explicit size has been
 * given.
 */
#include "engine/ui/ImageView.h"

namespace engine {

PictureWidget::PictureWidget() : picture_(addPicture()) {}

Picture* PictureWidget::addPicture() {
    const auto picture = makeRef<Picture>();
    addProtectedChild(picture, -1);
    return picture;
}

bool PictureWidget::loadTexture(const std::string& path) {
    if (!picture_->load(path)) return false;
    if (!sized_) {
        setContentSize(getTextureSize());
        // The call above has set the flag, so clearing it lets the next picture size the widget
        // again.
        sized_ = false;
    }
    return true;
}

void PictureWidget::setContentSize(Size size) {
    sized_ = true;
    Widget::setContentSize(size);
    onResized();
}

ImageView::ImageView(const std::string& path) {
    if (!path.empty()) loadTexture(path);
}

}  // namespace engine
