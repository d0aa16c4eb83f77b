#pragma once

#include <string>

#include "engine/base/Geometry.h"

namespace engine {

/// Bits of the frame buffer that the application asks for.
struct GLContextAttrs {
    int red = 8, green = 8, blue = 8, alpha = 8, depth = 0, stencil = 0;
};

/// The game as the host sees it.
class Application {
public:
    virtual ~Application() = default;
    virtual GLContextAttrs getGLContextAttrs() const { return {}; }
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() {}
    virtual void applicationWillEnterForeground() {}
};

/// The window or activity as the engine sees it. The base class does nothing, and stands in while there is no host.
class Host {
public:
    virtual ~Host() = default;
    virtual void openUrl(const std::string& /*url*/) {}
    virtual void startTextInput(Rect /*worldBox*/) {}
    virtual void stopTextInput() {}
    virtual std::string getClipboardText() { return {}; }

    static Host& current();
    /// The host outlives `destroySingletons()`, and unsets itself with null before it dies.
    static void setCurrent(Host* host);
};

}  // namespace engine
