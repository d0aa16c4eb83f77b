#pragma once

#include <string>

extern "C" [[gnu::visibility("default")]] void clipbordCopyJni(const char* text);

namespace platform {

/// The phone's clipboard and the app's own folder.
class NativeBridge {
public:
    static void clipbordCopy(const std::string& text);
    /// The root of downloads and save files, with its trailing slash.
    static std::string getResourcePath();
};

}  // namespace platform
