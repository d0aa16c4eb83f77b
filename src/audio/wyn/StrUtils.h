#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Value.h"

/// The library's text toolbox. It works on bytes.
namespace wyn::StrUtils {

inline constexpr std::string_view kDefCharMask = " \t\n\r\v";

std::string ltrim(std::string_view text, std::string_view characters = kDefCharMask);
std::string rtrim(std::string_view text, std::string_view characters = kDefCharMask);
std::string trim(std::string_view text, std::string_view characters = kDefCharMask);
/// Inserted text is not searched again, and an empty `from` changes nothing.
std::string replaceAll(std::string_view text, std::string_view from, std::string_view to);

// The same, in place.
void ltrim(std::string* text, std::string_view characters = kDefCharMask);
void rtrim(std::string* text, std::string_view characters = kDefCharMask);
void trim(std::string* text, std::string_view characters = kDefCharMask);
void replaceAll(std::string* text, std::string_view from, std::string_view to);

/// No text has the empty prefix or suffix.
bool hasPrefix(std::string_view text, std::string_view prefix);
bool hasSuffix(std::string_view text, std::string_view suffix);

/// As in a form, where a space is a plus sign.
std::string urlEncode(std::string_view text);
/// As in a path, where a space is "%20".
std::string rawUrlEncode(std::string_view text);

/// With a comma between the thousands.
std::string numberFormat(std::int64_t number);
int utf8Length(std::string_view text);

/// Cuts at each of the delimiter bytes. Empty pieces are kept.
std::vector<std::string> split(std::string_view text, std::string_view delimiters);
/// Cuts at each occurrence of the whole separator; an empty one cuts nowhere.
std::vector<std::string> separate(std::string_view text, std::string_view separator);
engine::ValueVector splitToValues(std::string_view text, std::string_view delimiters);
engine::ValueVector separateToValues(std::string_view text, std::string_view separator);

}  // namespace wyn::StrUtils
