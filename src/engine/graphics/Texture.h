#pragma once

#include <future>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/graphics/Image.h"

namespace engine {

/// A picture to draw with. Its pixels are not decoded or given to the GPU until it is first drawn, or until it is
/// asked to load in the background ahead of that.
class Texture : public Ref {
public:
    explicit Texture(Image image);
    /// Transparent until parts of it are updated.
    explicit Texture(Size size) : size_(size) {}
    /// A file whose size is already known; `TextureCache` is the usual way to one.
    Texture(std::string fullPath, Size size) : path_(std::move(fullPath)), size_(size) {}

    Size getContentSize() const { return size_; }
    /// Empty unless the texture came from a file.
    const std::string& getPath() const { return path_; }

    /// Replaces all the pixels, and the size with them.
    void update(Image image);
    /// Replaces the pixels that lie `x` from the left and `y` from the top.
    void updatePart(Image image, int x, int y);

    /// Starts decoding the file on another thread, unless its pixels are in hand already or on the GPU. A picture that
    /// is drawn before that ends waits for the rest of it.
    void loadInBackground();
    /// Whether drawing it now would neither decode its file nor upload it to the GPU.
    bool isReadyToDraw() const { return path_.empty() || fresh_ || isOnGpu(); }
    /// Waits until every picture that has begun to load in the background is decoded.
    static void waitForBackgroundLoads();

    /// A picture as the threads that decode files hand it over.
    struct Decoded {
        Image image;
        bool opaque = false;
    };

private:
    friend class Gpu;
    struct Patch {
        Image image;
        int x, y;
    };

    /// The pixels to start from, which the texture then forgets. It notes whether they are opaque.
    Image takeImage();
    bool isDecoded() const;
    /// Whether all of it is on the GPU, in a context that is still there.
    bool isOnGpu() const;
    /// Whether some of it is, at least.
    bool isGoingUp() const;
    /// The textures that load in the background, for the GPU to upload as they come.
    static std::vector<WeakRef<Texture>>& loading();

    std::string path_;
    Size size_;
    std::optional<Image> fresh_;
    std::vector<Patch> patches_;
    std::future<std::optional<Decoded>> decoding_;
    bool opaque_ = false;
    std::shared_ptr<struct GpuTexture> uploaded_;
};

/// A part of a texture. `rect` is in pixels, with y measured from the top.
struct SpriteFrame {
    RefPtr<Texture> texture;
    Rect rect;

    SpriteFrame() = default;
    SpriteFrame(Texture* source, Rect part) : texture(source), rect(part) {}
    /// All of the texture; empty when that is null.
    SpriteFrame(Texture* whole) : texture(whole), rect{{}, whole ? whole->getContentSize() : Size()} {}

    explicit operator bool() const { return texture != nullptr; }
};

}  // namespace engine
