#pragma once

#include "engine/graphics/NineSlice.h"

namespace engine {

/// How a picture is stretched to a size that is not its own.
struct Slicing {
    enum Mode {
        None,    ///< As a whole.
        Thirds,  ///< Only its middle third.
        Border,  ///< All but a border.
        Pill     ///< Scaled to the height, then the middle of its width: round ends stay round.
    };
    Mode mode = None;
    float border = 0;
};

/// The part of a widget that draws a picture into a box.
class Picture : public NineSlice {
public:
    Picture();

    /// Takes a frame of a loaded sheet or else a file. When there is neither, answers false and changes nothing.
    bool load(const std::string& path);
    const std::string& getPath() const { return path_; }
    Size getNaturalSize() const { return getSpriteFrame().rect.size; }
    void setSlicing(Slicing slicing);

    void fill(Rect box);
    /// Shows it in its natural size.
    void centerOn(Vec2 point) { fill({point - getNaturalSize().center(), getNaturalSize()}); }

private:
    std::string path_;
    Rect box_;
    bool pill_ = false;
};

}  // namespace engine
