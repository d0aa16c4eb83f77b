#pragma once

#include <functional>
#include <string_view>
#include <vector>

namespace engine {

/// Cuts a text into lines at its line feeds and, when `maxWidth` is above 0, wherever a line would grow wider than
/// that. Follows the Japanese rules: no line starts with closing punctuation or a small kana, none ends with an opening
/// bracket, and Latin words and numbers stay whole unless they are wider than a line.
std::vector<std::u32string_view> breakLines(std::u32string_view text, float maxWidth,
                                            const std::function<float(char32_t)>& advanceOf);

/// Whether those rules let a line end between the two characters.
bool mayBreakBetween(char32_t before, char32_t after);

}  // namespace engine
