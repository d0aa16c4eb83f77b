#pragma once

#include <string>
#include <string_view>

namespace engine {

/// Each byte that is not part of a well-formed character becomes U+FFFD.
std::u32string toUtf32(std::string_view utf8);
std::string toUtf8(std::u32string_view characters);

}  // namespace engine
