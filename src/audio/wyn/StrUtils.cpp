/*
 * Trims, replaces, encodes, counts and cuts text. Both ways of cutting share one loop and differ
 * only in how they find the next cut; replacing is cutting at the old text and joining with the
 * new. The in-place forms build the whole result before they assign it.
 */
#include "audio/wyn/StrUtils.h"

#include <algorithm>

#include <fmt/format.h>

#include "util/UtilTool.h"

namespace wyn::StrUtils {
namespace {

constexpr auto kNotFound = std::string_view::npos;

std::string percentEncode(std::string_view text, std::string_view keptMarks) {
    std::string encoded;
    for (const char c : text) {
        // Plain ASCII ranges, so each byte of a multibyte character is escaped: C3 A9 becomes
        // "%C3%A9".
        const bool isAlphanumeric = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
        if (isAlphanumeric || keptMarks.find(c) != kNotFound) {
            encoded += c;
        } else {
            encoded += fmt::format("%{:02X}", static_cast<unsigned char>(c));
        }
    }
    return encoded;
}

// findCut gives the offset of the next cut in the remaining text, or kNotFound. There is always
// one piece more than there are cuts, so "a,,b" cut at commas gives "a", "" and "b", and empty
// text gives one empty piece.
template <typename FindCut>
std::vector<std::string> cut(std::string_view text, std::size_t cutLength, FindCut findCut) {
    std::vector<std::string> pieces;
    for (auto at = findCut(text); at != kNotFound; at = findCut(text)) {
        pieces.emplace_back(text.substr(0, at));
        text.remove_prefix(at + cutLength);
    }
    pieces.emplace_back(text);
    return pieces;
}

engine::ValueVector toValues(const std::vector<std::string>& pieces) { return {pieces.begin(), pieces.end()}; }

}  // namespace

std::string ltrim(std::string_view text, std::string_view characters) {
    // When every byte is trimmed, the search gives npos, where substr would throw; the minimum
    // turns it into the end of the text.
    return std::string(text.substr(std::min(text.find_first_not_of(characters), text.size())));
}

std::string rtrim(std::string_view text, std::string_view characters) {
    const auto last = text.find_last_not_of(characters);
    return std::string(text.substr(0, last == kNotFound ? 0 : last + 1));
}

std::string trim(std::string_view text, std::string_view characters) {
    return ltrim(rtrim(text, characters), characters);
}

std::string replaceAll(std::string_view text, std::string_view from, std::string_view to) {
    // The join only refers to the pieces, which live until the end of this statement.
    return fmt::to_string(fmt::join(separate(text, from), to));
}

void ltrim(std::string* text, std::string_view characters) { *text = ltrim(*text, characters); }

void rtrim(std::string* text, std::string_view characters) { *text = rtrim(*text, characters); }

void trim(std::string* text, std::string_view characters) { *text = trim(*text, characters); }

void replaceAll(std::string* text, std::string_view from, std::string_view to) { *text = replaceAll(*text, from, to); }

bool hasPrefix(std::string_view text, std::string_view prefix) { return !prefix.empty() && text.starts_with(prefix); }

bool hasSuffix(std::string_view text, std::string_view suffix) { return !suffix.empty() && text.ends_with(suffix); }

// Spaces pass through the encoding and become plus signs afterwards. A real plus is already "%2B"
// by then, so the two stay distinct: "a b+c" gives "a+b%2Bc".
std::string urlEncode(std::string_view text) { return replaceAll(percentEncode(text, ".-_ "), " ", "+"); }

std::string rawUrlEncode(std::string_view text) { return percentEncode(text, ".-_~"); }

std::string numberFormat(std::int64_t number) { return Util::UtilTool::format3CommaString(number); }

int utf8Length(std::string_view text) {
    int count = 0;
    for (std::size_t at = 0; at < text.size(); ++count) {
        const auto lead = static_cast<unsigned char>(text[at]);
        // The lead byte alone tells the length: below 80 hex one byte, from 80 two, from E0 three,
        // from F0 four. The bytes 61 C3 A9 E2 82 AC thus count as 3 characters. A character cut
        // off at the end still counts as one.
        at += 1 + (lead >= 0x80) + (lead >= 0xE0) + (lead >= 0xF0);
    }
    return count;
}

std::vector<std::string> split(std::string_view text, std::string_view delimiters) {
    return cut(text, 1, [=](std::string_view rest) { return rest.find_first_of(delimiters); });
}

std::vector<std::string> separate(std::string_view text, std::string_view separator) {
    // An empty separator would be found at 0 again and again without shortening the text, and the
    // loop would never end.
    if (separator.empty()) return {std::string(text)};
    return cut(text, separator.size(), [=](std::string_view rest) { return rest.find(separator); });
}

engine::ValueVector splitToValues(std::string_view text, std::string_view delimiters) {
    return toValues(split(text, delimiters));
}

engine::ValueVector separateToValues(std::string_view text, std::string_view separator) {
    return toValues(separate(text, separator));
}

}  // namespace wyn::StrUtils
