/*
 * Fits a sprite into a remembered box, again after each change of picture or slicing, since both
 * can alter the scale.
 */
#include "engine/ui/Picture.h"

namespace engine {

Picture::Picture() {
    setAnchorPoint({});
    setSliced(false);
}

bool Picture::load(const std::string& path) {
    if (!setSpriteFrame(std::string_view(path))) return false;
    path_ = path;
    fill(box_);
    return true;
}

void Picture::setSlicing(Slicing slicing) {
    const float border = slicing.border;
    setInsets(slicing.mode == Slicing::Border ? std::optional(Insets{border, border, border, border}) : std::nullopt);
    setSliced(slicing.mode != Slicing::None);
    pill_ = slicing.mode == Slicing::Pill;
    fill(box_);
}

void Picture::fill(Rect box) {
    box_ = box;
    const float height = getNaturalSize().height;
    // A pill 20 high in a box of 200 by 40 gets scale 2 and a content size of 100 by 20, which
    // covers the box.
    const float scale = pill_ && height > 0 && box.size.height > 0 ? box.size.height / height : 1;
    setPosition(box.origin);
    setScale(scale);
    setContentSize(box.size * (1 / scale));
}

}  // namespace engine
