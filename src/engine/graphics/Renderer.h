#pragma once

#include <vector>

#include "engine/graphics/Texture.h"
#include "engine/scene/Node.h"

namespace engine {

/// One frame as plain data: rectangles in draw order, grouped into as few batches as that order allows.
struct DrawList {
    struct Vertex {
        Vec2 position;
        Vec2 uv;
        Color color;
    };
    struct Batch {
        /// Null for plain colour.
        RefPtr<Texture> texture;
        /// An index into `regions`.
        size_t region = 0;
        size_t firstQuad = 0;
        size_t quadCount = 0;
        /// Whether the batch hides what is below it wherever its texture does.
        bool solid = true;
    };
    /// Rectangles that do not overlap.
    using Region = std::vector<Rect>;

    Size size;
    /// Four for each quad: bottom left, bottom right, top left, top right.
    std::vector<Vertex> vertices;
    std::vector<Batch> batches;
    std::vector<Region> regions;
};

/// What nodes draw with. It only builds a list, leaving out what cannot be seen; `Gpu` turns that into pixels.
class Renderer {
public:
    explicit Renderer(Size size) { reset(size); }

    /// Starts an empty frame of that size.
    void reset(Size size);
    const DrawList& getDrawList() const { return list_; }

    /// Stretches `source` (in the texture's pixels, y from the top) over `box` (in the node's space).
    void drawTexture(Texture* texture, const Rect& source, const Rect& box, const DrawState& state);
    void drawFrame(const SpriteFrame& frame, const Rect& box, const DrawState& state) {
        drawTexture(frame.texture, frame.rect, box, state);
    }
    /// Fills the box with the state's tint.
    void fillRect(const Rect& box, const DrawState& state) { addQuad(nullptr, {}, box, state); }

    /// Until the matching `popClip`, draws only inside the box, or only outside it when inverted.
    void pushClip(const Rect& worldBox, bool inverted = false);
    void popClip() { clips_.pop_back(); }
    /// Whether anything drawn within the box could show.
    bool isVisible(const Rect& worldBox) const;

private:
    void addQuad(Texture* texture, const Rect& uv, const Rect& box, const DrawState& state);

    DrawList list_;
    std::vector<size_t> clips_;
};

}  // namespace engine
