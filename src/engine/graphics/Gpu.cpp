/*
 * Draws lists of textured quads with OpenGL ES 2, either to the window or into an image that is
 * read back. Presenting first spends a few milliseconds on storing pictures that were decoded in
 * the background, then draws batch by batch. Binding a texture stores whatever is still pending,
 * so a batch never waits for a later frame. Each storage holds a weak pointer to the life of its
 * Gpu; once that has expired, the storage is not drawn from again but replaced.
 */
#include "engine/graphics/Gpu.h"

#include <GLES2/gl2.h>
#include <SDL_video.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <stdexcept>

#include "engine/graphics/GlWindow.h"
#include "engine/scene/Director.h"

namespace engine {

/// A texture's storage in one GL context.
struct GpuTexture {
    // Leaves the new texture bound, which the callers rely on when they store pixels straight
    // afterwards.
    explicit GpuTexture(std::weak_ptr<void> owner) : context(std::move(owner)) {
        glGenTextures(1, &name);
        glBindTexture(GL_TEXTURE_2D, name);
        // The default filter expects mipmaps, which are not made here, and ES 2 samples sizes that
        // are not powers of two only with clamped edges.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    }
    GpuTexture(const GpuTexture&) = delete;
    GpuTexture& operator=(const GpuTexture&) = delete;
    ~GpuTexture() {
        // A name means nothing once its context is gone, and the same number may belong to another
        // texture in a newer one.
        if (!context.expired()) glDeleteTextures(1, &name);
    }

    /// Stores the next rows of `unstored`, about a quarter of a megabyte of them, or all that are left. The texture
    /// must be bound.
    void storeSomeRows() {
        constexpr int kBytes = 1 << 18;
        const int width = unstored.width;
        // A picture 1024 wide goes up 64 rows at a time. At least one row is stored, so loops over
        // this end at any width. An empty picture would divide by zero, so call it only while
        // incomplete.
        const int rows = std::min(unstored.height - storedRows, std::max(1, kBytes / (width * 4)));
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, storedRows, width, rows, GL_RGBA, GL_UNSIGNED_BYTE,
                        &unstored.at(0, storedRows));
        // Dropping the pixels frees their memory and is also what marks the storage as complete.
        if ((storedRows += rows) == unstored.height) unstored = {};
    }
    bool isComplete() const { return unstored.pixels.empty(); }

    std::weak_ptr<void> context;
    GLuint name = 0;
    /// Pixels whose rows from `storedRows` down are not stored yet: a picture that goes up over several frames.
    Image unstored;
    int storedRows = 0;
};

namespace {

// Four corners each make 16384 vertices, which 16-bit indices can number.
constexpr size_t kQuadsPerCall = 4096;
/// Once uploads have taken this long, the rest wait for the next frame.
constexpr std::chrono::milliseconds kUploadsPerFrame{4};
enum Attribute : GLuint { kPosition, kUv, kColor };

// The scale is 2 / size: in a list 960 wide, x = 0 lands on -1, 480 on 0 and 960 on 1.
constexpr const char* kVertexShader = R"(
    attribute vec2 position;
    attribute vec2 uv;
    attribute vec4 color;
    uniform vec2 scale;
    varying vec2 place;
    varying vec4 tint;
    void main() {
        gl_Position = vec4(position * scale - 1.0, 0.0, 1.0);
        place = uv;
        tint = color;
    })";

// High precision is optional in the fragment shaders of ES 2, hence the test for it.
constexpr const char* kFragmentShader = R"(
    #ifdef GL_FRAGMENT_PRECISION_HIGH
    precision highp float;
    #else
    precision mediump float;
    #endif
    uniform sampler2D picture;
    varying vec2 place;
    varying vec4 tint;
    void main() { gl_FragColor = texture2D(picture, place) * tint; })";

// A compile error is not looked at here; it makes the link fail, which linkProgram reports.
void attachShader(GLuint program, GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);
}

GLuint linkProgram() {
    const GLuint program = glCreateProgram();
    attachShader(program, GL_VERTEX_SHADER, kVertexShader);
    attachShader(program, GL_FRAGMENT_SHADER, kFragmentShader);
    // Locations take effect at the next link, so they are bound before it.
    glBindAttribLocation(program, kPosition, "position");
    glBindAttribLocation(program, kUv, "uv");
    glBindAttribLocation(program, kColor, "color");
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) throw std::runtime_error("this OpenGL ES 2 driver cannot compile the game's shaders");
    return program;
}

template <class Element>
void fillBuffer(GLenum target, const std::vector<Element>& elements, GLenum usage) {
    glBufferData(target, static_cast<GLsizeiptr>(elements.size() * sizeof(Element)), elements.data(), usage);
}

std::vector<GLushort> quadIndices() {
    std::vector<GLushort> indices;
    for (size_t quad = 0; quad < kQuadsPerCall; ++quad) {
        // Two triangles share the edge between corners 1 and 2; quad 1 gives 4, 5, 6, 6, 5, 7.
        for (const size_t corner : {0, 1, 2, 2, 1, 3}) indices.push_back(static_cast<GLushort>(quad * 4 + corner));
    }
    return indices;
}

// Null pixels reserve the room and leave its content undefined.
void storePixels(int width, int height, const Color* pixels) {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
}

/// Rounds the edges and not the size, so that boxes that touch leave no seam.
void setPixelBox(void (*set)(GLint, GLint, GLsizei, GLsizei), const Rect& box) {
    // Boxes from 0 to 10.4 and from 10.4 to 20.6 become 0 to 10 and 10 to 21, sharing the edge at
    // 10.
    const auto pixel = [](float edge) { return static_cast<GLint>(std::lround(edge)); };
    set(pixel(box.minX()), pixel(box.minY()), pixel(box.maxX()) - pixel(box.minX()),
        pixel(box.maxY()) - pixel(box.minY()));
}

void clear(float alpha) {
    // Clearing obeys the scissor, so the box left by the last draw would limit it.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, alpha);
    glClear(GL_COLOR_BUFFER_BIT);
}

}  // namespace

Gpu::Gpu() : white_(makeRef<Texture>(Image(1, 1, kWhite))) {
    // The GL calls below need a current context: the window's if there is one, or else a hidden
    // one made here.
    if (!SDL_GL_GetCurrentContext()) ownContext_ = std::make_unique<GlWindow>();
    program_ = linkProgram();
    // The program, both buffers and the attribute arrays stay in place from here on, and draw does
    // not set them again.
    glUseProgram(program_);
    scaleUniform_ = glGetUniformLocation(program_, "scale");
    glGenBuffers(1, &vertexBuffer_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glGenBuffers(1, &indexBuffer_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    fillBuffer(GL_ELEMENT_ARRAY_BUFFER, quadIndices(), GL_STATIC_DRAW);
    for (const Attribute attribute : {kPosition, kUv, kColor}) glEnableVertexAttribArray(attribute);
    // Colours are premultiplied by their alpha, so the source is added as it is.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DITHER);
}

Gpu::~Gpu() {
    // Let go while the context still exists, as members are destroyed only after this body.
    white_.reset();
    glDeleteBuffers(1, &vertexBuffer_);
    glDeleteBuffers(1, &indexBuffer_);
    glDeleteProgram(program_);
}

void Gpu::present(const DrawList& list, Size windowPixels) {
    // Switches on loadPicturesOf, which returns nothing for a Gpu that has only captured.
    presents_ = true;
    uploadAhead();
    clear(1);
    draw(list, letterBox(list.size, windowPixels));
}

Image Gpu::capture(const DrawList& list) {
    Image image(static_cast<int>(list.size.width), static_cast<int>(list.size.height));
    const GpuTexture target(life_);
    storePixels(image.width, image.height, nullptr);
    GLuint frameBuffer = 0;
    glGenFramebuffers(1, &frameBuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, frameBuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target.name, 0);
    clear(0);
    draw(list, {{}, list.size});
    glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    // Deleting the bound frame buffer also brings back the default one, so later draws reach the
    // window again.
    glDeleteFramebuffers(1, &frameBuffer);

    // GL reads rows from the bottom up, while images start at the top. With 5 rows, 0 and 4 are
    // swapped, then 1 and 3, and the middle one stays.
    for (int top = 0, bottom = image.height - 1; top < bottom; ++top, --bottom) {
        std::swap_ranges(&image.at(0, top), &image.at(0, top) + image.width, &image.at(0, bottom));
    }
    return image;
}

void Gpu::draw(const DrawList& list, const Rect& viewport) {
    // The scissor takes window pixels and ignores the viewport. For a list of 480 by 320 shown at
    // 960 by 640 from (0, 40), the point (10, 10) becomes (20, 60).
    const Affine toPixels = Affine::place(
        viewport.origin, 0, {viewport.size.width / list.size.width, viewport.size.height / list.size.height});
    setPixelBox(glViewport, viewport);
    glEnable(GL_SCISSOR_TEST);
    glUniform2f(scaleUniform_, 2 / list.size.width, 2 / list.size.height);
    fillBuffer(GL_ARRAY_BUFFER, list.vertices, GL_STREAM_DRAW);
    for (const auto& batch : list.batches) {
        Texture& texture = batch.texture ? *batch.texture : *white_;
        // Comes before opaque_ is read, because binding applies patches that can change it.
        bind(texture);
        // Without a GPU, blending a full-screen background costs as much as all the rest.
        (batch.solid && texture.opaque_ ? glDisable : glEnable)(GL_BLEND);
        // The whole batch is drawn once per box, so boxes that overlapped would blend translucent
        // quads twice. A region without boxes draws nothing.
        for (const Rect& box : list.regions[batch.region]) {
            setPixelBox(glScissor, toPixels.apply(box));
            for (size_t done = 0; done < batch.quadCount; done += kQuadsPerCall) {
                drawQuads(batch.firstQuad + done, std::min(kQuadsPerCall, batch.quadCount - done));
            }
        }
    }
}

void Gpu::drawQuads(size_t first, size_t count) {
    using Vertex = DrawList::Vertex;
    // The indices start at 0 in each call, so the pointers move instead: of 5000 quads, the second
    // call starts at quad 4096 and draws 904.
    const auto at = [&](size_t member) { return reinterpret_cast<const void*>(first * 4 * sizeof(Vertex) + member); };
    glVertexAttribPointer(kPosition, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), at(offsetof(Vertex, position)));
    glVertexAttribPointer(kUv, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), at(offsetof(Vertex, uv)));
    glVertexAttribPointer(kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), at(offsetof(Vertex, color)));
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count * 6), GL_UNSIGNED_SHORT, nullptr);
}

void Gpu::uploadAhead() {
    const auto start = std::chrono::steady_clock::now();
    const auto spent = [&] { return std::chrono::steady_clock::now() - start; };
    const auto hasTime = [&] { return spent() < kUploadsPerFrame; };
    auto& loading = Texture::loading();
    for (auto next = loading.begin(); next != loading.end() && hasTime();) {
        Texture* texture = next->get();
        if (texture && texture->decoding_.valid()) {
            // Making room for a large picture takes a while of its own.
            if (!texture->isDecoded() || spent() > kUploadsPerFrame / 2) {
                ++next;
                continue;
            }
            // Only room is reserved at first; the rows follow in pieces below, over several frames
            // if need be.
            texture->uploaded_ = std::make_shared<GpuTexture>(life_);
            Image image = texture->takeImage();
            storePixels(image.width, image.height, nullptr);
            texture->uploaded_->unstored = std::move(image);
        }
        // What went up to a context that is gone is not stored on; a draw starts it again.
        if (texture && texture->isGoingUp() && !texture->uploaded_->isComplete()) {
            GpuTexture& stored = *texture->uploaded_;
            glBindTexture(GL_TEXTURE_2D, stored.name);
            while (!stored.isComplete() && hasTime()) stored.storeSomeRows();
            // Out of time: the texture stays in the list, and the next frame goes on from its
            // first row not yet stored.
            if (!stored.isComplete()) break;
        }
        // Reached by a completed texture, one whose context is gone, or an entry that holds none.
        next = loading.erase(next);
    }
}

std::vector<RefPtr<Texture>> Gpu::loadPicturesOf(Node& node) {
    const Gpu* gpu = findInstance();
    if (!gpu || !gpu->presents_) return {};
    const Size screen = Director::getInstance()->getWinSize();
    Renderer preview(screen);
    const Node* parent = node.getParent();
    const Affine above = parent ? parent->getNodeToWorldTransform() : Affine();
    // Draws into a throwaway renderer just to learn which textures the node uses. Its parents
    // count only by their transform, as the colour starts from white.
    node.drawTree(preview, {above * node.getNodeToParentTransform(), kWhite});
    std::vector<RefPtr<Texture>> pictures;
    for (const auto& batch : preview.getDrawList().batches) {
        // Only neighbouring repeats are dropped: batches with A, A, B, A give A, B, A.
        if (!batch.texture || (!pictures.empty() && pictures.back() == batch.texture)) continue;
        batch.texture->loadInBackground();
        pictures.push_back(batch.texture);
    }
    return pictures;
}

bool Gpu::areReady(const std::vector<RefPtr<Texture>>& pictures) {
    // An empty list counts as ready, so a caller that got no pictures has nothing to wait for.
    return std::all_of(pictures.begin(), pictures.end(), [](const auto& picture) { return picture->isReadyToDraw(); });
}

bool Texture::isOnGpu() const { return isGoingUp() && uploaded_->isComplete(); }

// True as soon as there is storage in a living context, even while rows are still missing.
bool Texture::isGoingUp() const { return uploaded_ && !uploaded_->context.expired(); }

void Gpu::bind(Texture& texture) {
    const bool isNew = !texture.uploaded_ || texture.uploaded_->context.expired();
    if (isNew) texture.uploaded_ = std::make_shared<GpuTexture>(life_);
    glBindTexture(GL_TEXTURE_2D, texture.uploaded_->name);
    if (isNew || texture.fresh_) {
        const Image image = texture.takeImage();
        storePixels(image.width, image.height, image.pixels.data());
        // The whole picture has just been stored, so rows left over from a background upload are
        // out of date and must not overwrite it.
        texture.uploaded_->unstored = {};
    }
    while (!texture.uploaded_->isComplete()) texture.uploaded_->storeSomeRows();
    // Patches go up after the full picture, which would otherwise cover them, and the exchange
    // empties the list so that each is stored once.
    for (const auto& [image, x, y] : std::exchange(texture.patches_, {})) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE,
                        image.pixels.data());
        // One patch with transparency is enough to make the texture blend; an opaque patch does
        // not turn that back.
        texture.opaque_ &= image.isOpaque();
    }
}

}  // namespace engine
