/*
 * Opens an SDL window with an OpenGL ES 2 context, either on the user's display or hidden on the
 * offscreen driver. Both constructors start the video subsystem and then share one opening
 * routine; the closing routine copes with a window or context that was never made, so a failed
 * opening can use it too. The letter box arithmetic serves both to shrink a window to the display
 * and to place a picture in a window.
 */
#include "engine/graphics/GlWindow.h"

#include <SDL.h>
#include <dlfcn.h>
#include <fmt/format.h>
#include <link.h>

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace engine {
namespace {

constexpr float kLargestShareOfDisplay = 0.92f;

/// SDL falls back on these when it finds no display, which would leave the game running unseen.
bool isUnseenDriver(std::string_view name) { return name == "offscreen" || name == "dummy" || name == "evdev"; }

/// GL drivers keep memory in their globals, which would be lost each time the last context unloads them.
void keepLibrariesLoaded() {
    std::vector<std::string> names;
    dl_iterate_phdr(
        [](dl_phdr_info* library, size_t, void* found) {
            static_cast<decltype(names)*>(found)->emplace_back(library->dlpi_name);
            return 0;
        },
        &names);
    // RTLD_NOLOAD only finds what is already loaded, and RTLD_NODELETE then pins it for the rest
    // of the process.
    for (const auto& name : names) dlopen(name.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
}

Size fitOnDisplay(Size size) {
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return size;
    const bool fits = size.width <= static_cast<float>(usable.w) && size.height <= static_cast<float>(usable.h);
    // A window of 1200 by 1600 on a usable area of 1920 by 1000 must fit in about 1766 by 920, and
    // becomes 690 by 920.
    return fits ? size : letterBox(size, Size{usable.w, usable.h} * kLargestShareOfDisplay).size;
}

Size sizeFrom(void (*query)(SDL_Window*, int*, int*), SDL_Window* window) {
    int width = 0, height = 0;
    query(window, &width, &height);
    return {width, height};
}

}  // namespace

GlWindow::GlWindow(const std::string& title, Size size, const GLContextAttrs& attrs) {
    // GLX ends the process when it has no driver, whereas EGL reports it.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    const bool driverChosen = SDL_GetHint(SDL_HINT_VIDEODRIVER) != nullptr;
    const bool displayNamed = SDL_getenv("DISPLAY") || SDL_getenv("WAYLAND_DISPLAY");
    const bool started = (driverChosen || displayNamed) && SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    // A driver chosen by hint or environment is accepted as it is, even an unseen one.
    if (!started || (!driverChosen && isUnseenDriver(SDL_GetCurrentVideoDriver()))) {
        if (started) close();
        throw std::runtime_error("there is no display to open a window on (is DISPLAY or WAYLAND_DISPLAY set?)");
    }
    open(title, fitOnDisplay(size), attrs, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
}

GlWindow::GlWindow() {
    // Without this SDL would catch Ctrl+C and turn it into a quit event instead of letting it end
    // the process.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // The override priority wins over a driver named in the environment.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw std::runtime_error(SDL_GetError());
    open("", {1, 1}, {}, SDL_WINDOW_HIDDEN);
}

GlWindow::~GlWindow() { close(); }

Size GlWindow::getSize() const { return sizeFrom(SDL_GetWindowSize, window_); }

Size GlWindow::getPixelSize() const { return sizeFrom(SDL_GL_GetDrawableSize, window_); }

void GlWindow::swapBuffers() { SDL_GL_SwapWindow(window_); }

void GlWindow::open(const std::string& title, Size size, const GLContextAttrs& attrs, unsigned flags) {
    const std::pair<SDL_GLattr, int> wanted[] = {
        {SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES},
        {SDL_GL_CONTEXT_MAJOR_VERSION, 2},
        {SDL_GL_CONTEXT_MINOR_VERSION, 0},
        {SDL_GL_RED_SIZE, attrs.red},
        {SDL_GL_GREEN_SIZE, attrs.green},
        {SDL_GL_BLUE_SIZE, attrs.blue},
        {SDL_GL_ALPHA_SIZE, attrs.alpha},
        {SDL_GL_DEPTH_SIZE, attrs.depth},
        {SDL_GL_STENCIL_SIZE, attrs.stencil},
    };
    // SDL reads these while it creates the window and the context, so they must be set first.
    for (const auto& [attribute, value] : wanted) SDL_GL_SetAttribute(attribute, value);
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               static_cast<int>(size.width), static_cast<int>(size.height), SDL_WINDOW_OPENGL | flags);
    if (window_) context_ = SDL_GL_CreateContext(window_);
    if (!context_) {
        // The reason is copied before closing, which may replace SDL's message. Closing is needed
        // here because a constructor that throws does not run the destructor.
        const std::string reason = SDL_GetError();
        close();
        throw std::runtime_error(fmt::format("OpenGL ES 2 is not available ({})", reason));
    }
    SDL_GL_SetSwapInterval(1);
    // Comes after the context is made, when the driver's libraries are loaded and can be found.
    keepLibrariesLoaded();
}

void GlWindow::close() {
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Rect letterBox(Size content, Size window) {
    // Content of 960 by 640 in a window of 1280 by 720 gets the smaller scale, 1.125, and so the
    // box 1080 by 720 at (100, 0). Both content sides must be above zero.
    const float scale = std::min(window.width / content.width, window.height / content.height);
    const Size size{std::round(content.width * scale), std::round(content.height * scale)};
    return {{std::floor((window.width - size.width) / 2), std::floor((window.height - size.height) / 2)}, size};
}

}  // namespace engine
