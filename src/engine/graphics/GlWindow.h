#pragma once

#include <string>

#include "engine/scene/Application.h"

struct SDL_Window;

namespace engine {

/// A window with a current OpenGL ES 2 context. Its constructors throw `std::runtime_error` with a line for the user.
class GlWindow {
public:
    /// A resizable window on the display, made smaller if it would not fit.
    GlWindow(const std::string& title, Size size, const GLContextAttrs& attrs);
    /// A context that needs no display.
    GlWindow();
    GlWindow(const GlWindow&) = delete;
    GlWindow& operator=(const GlWindow&) = delete;
    ~GlWindow();

    SDL_Window* handle() const { return window_; }
    /// In the units of mouse positions, and in pixels; they differ on a dense display.
    Size getSize() const;
    Size getPixelSize() const;
    void swapBuffers();

private:
    void open(const std::string& title, Size size, const GLContextAttrs& attrs, unsigned flags);
    void close();

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
};

/// The largest box of the content's shape that fits in the window, centred, in whole units.
Rect letterBox(Size content, Size window);

}  // namespace engine
