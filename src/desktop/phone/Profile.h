#pragma once

#include <string>

namespace desktop {

/// Where the phone keeps a file of its own, apart from the game's.
std::string phonePath(const std::string& name);

/// A random UUID. It does not come from the game's chance, since a seeded run must not repeat it.
std::string newUuid();

/// Copies a picture, saves a text, or both, under a fresh name in a folder of the phone. False when that fails.
bool saveToFolder(const std::string& folder, const std::string& imagePath, const std::string& text);

}  // namespace desktop
