#pragma once

// What the things in the garden share.

#include <string>

#include "engine/ui/Widget.h"

namespace Scenes {

/// Keeps a sprite sheet loaded for as long as it lives. Two homes overlap during a switch, and each has its own share.
class LoadedSheet {
public:
    explicit LoadedSheet(std::string path);
    LoadedSheet(const LoadedSheet&) = delete;
    LoadedSheet& operator=(const LoadedSheet&) = delete;
    ~LoadedSheet();

private:
    std::string path_;
};

/// Makes a button that lies in the garden: a drag over it scrolls, and only a finger that has hardly moved taps it.
void bindGardenButton(engine::Widget* button, engine::Callback<> pressed, engine::Callback<> tapped);

}  // namespace Scenes
