#include "engine/base/Utf8.h"

#include <bit>

namespace engine {
namespace {

constexpr char32_t kReplacement = 0xfffd;
/// The smallest character of each encoded length, from one byte to four.
constexpr char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};

bool isCharacter(char32_t c) { return c <= 0x10ffff && (c < 0xd800 || c > 0xdfff); }

/// The first character and its length in bytes.
std::pair<char32_t, size_t> decodeFirst(std::string_view utf8) {
    const auto lead = static_cast<unsigned char>(utf8[0]);
    const auto length = static_cast<size_t>(std::countl_one(lead));
    if (length == 0) return {lead, 1};
    if (length == 1 || length > 4 || length > utf8.size()) return {kReplacement, 1};
    char32_t c = lead & (0x7f >> length);
    for (const char byte : utf8.substr(1, length - 1)) {
        if ((byte & 0xc0) != 0x80) return {kReplacement, 1};
        c = c << 6 | (byte & 0x3f);
    }
    if (c < kSmallest[length - 1] || !isCharacter(c)) return {kReplacement, 1};
    return {c, length};
}

}  // namespace

std::u32string toUtf32(std::string_view utf8) {
    std::u32string characters;
    while (!utf8.empty()) {
        const auto [character, length] = decodeFirst(utf8);
        characters += character;
        utf8.remove_prefix(length);
    }
    return characters;
}

std::string toUtf8(std::u32string_view characters) {
    std::string utf8;
    for (char32_t c : characters) {
        if (!isCharacter(c)) c = kReplacement;
        int following = (c >= kSmallest[1]) + (c >= kSmallest[2]) + (c >= kSmallest[3]);
        utf8 += static_cast<char>(following == 0 ? c : 0xff80 >> following | c >> 6 * following);
        while (following-- > 0) utf8 += static_cast<char>(0x80 | (c >> 6 * following & 0x3f));
    }
    return utf8;
}

}  // namespace engine
