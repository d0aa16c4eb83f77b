#pragma once

#include <memory>
#include <vector>

#include "engine/base/Singleton.h"
#include "engine/graphics/Renderer.h"

namespace engine {

class GlWindow;

/// Turns draw lists into pixels with OpenGL ES 2. It uses the host's context, or opens an unseen one if there is none.
class Gpu : public Singleton<Gpu> {
public:
    Gpu();
    ~Gpu();

    /// Draws into the window, letter-boxed. Before that, it uploads a few of the pictures that have loaded in the
    /// background.
    void present(const DrawList& list, Size windowPixels);
    /// Whether it presents frames, and so uploads pictures ahead of their first draw.
    bool presentsFrames() const { return presents_; }

    /// Where frames are presented, starts decoding in the background the pictures that the node and those below it
    /// would draw now, as they stand, even while the node itself is hidden or transparent; and gives them. Elsewhere it
    /// gives none.
    static std::vector<RefPtr<Texture>> loadPicturesOf(Node& node);
    /// Whether all of them can be drawn without decoding or uploading anything.
    static bool areReady(const std::vector<RefPtr<Texture>>& pictures);
    /// Draws on a transparent ground of the list's size.
    Image capture(const DrawList& list);

private:
    void draw(const DrawList& list, const Rect& viewport);
    static void drawQuads(size_t first, size_t count);
    void bind(Texture& texture);
    void uploadAhead();

    std::unique_ptr<GlWindow> ownContext_;
    unsigned program_ = 0;
    int scaleUniform_ = 0;
    unsigned vertexBuffer_ = 0;
    unsigned indexBuffer_ = 0;
    RefPtr<Texture> white_;
    bool presents_ = false;
    /// Textures watch this to learn whether the context that they were uploaded to is still there.
    std::shared_ptr<void> life_ = std::make_shared<bool>();
};

}  // namespace engine
