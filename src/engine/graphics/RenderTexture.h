#pragma once

#include <string>

#include "engine/base/Callback.h"
#include "engine/graphics/Sprite.h"

namespace engine {

/// A picture taken of some nodes, which can be shown again or saved.
class RenderTexture : public Ref {
public:
    /// Each side is cut to a whole number.
    explicit RenderTexture(Size size);

    /// Replaces the picture by one of the node and its subtree, as they lie in the node's parent.
    void render(Node& node);
    /// Shows the picture, anchored at its centre.
    Sprite* getSprite() const { return sprite_; }

    /// Writes a JPEG (or a PNG, by the name) into the writable folder. On the next frame `done` gets its full path, or
    /// the empty text when it could not be written.
    void saveToFile(const std::string& fileName, Callback<void(const std::string&)> done = {}) const;

private:
    Image image_;
    RefPtr<Sprite> sprite_;
};

}  // namespace engine
