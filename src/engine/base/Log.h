#pragma once

#include <functional>
#include <string_view>

namespace engine {

/// Writes one line to the standard error stream.
void log(std::string_view line);

/// A line for developers, written only when the environment has MEWLARK_DEBUG.
void logDebug(std::string_view line);

/// Notes that a "file", "glyph", "widget" or the like was asked for and is not there. The game carries on without it.
void reportMissing(std::string_view kind, std::string_view name);

/// Lets a test hear of what is missing. The handler outlives `destroySingletons()`.
void setMissingHandler(std::function<void(std::string_view kind, std::string_view name)> handler);

}  // namespace engine
