/*
 * Turns the text of an attribute into numbers, colours, pairs and pieces. The readers share
 * reject, which throws with the attribute's place, name and value, so a caller gets a usable
 * result or an exception. Pieces from split keep the name and place, and can be read the same way.
 */
#include "engine/loader/Attribute.h"

#include <charconv>

namespace engine::loader {

// With a `whole` of 320, "100%-2*20" adds 320 and then -40, giving 280. Spaces, exponents and a
// leading plus sign are rejected.
float Attribute::number(float whole) const {
    constexpr float kLargest = 1e9f;
    const char* at = value.data();
    const char* const end = at + value.size();
    const auto take = [&](char sign) { return at != end && *at == sign && ++at; };

    float sum = 0;
    float product = 1;
    while (true) {
        float factor = 0;
        const auto parsed = std::from_chars(at, end, factor, std::chars_format::fixed);
        if (parsed.ec != std::errc()) reject("is not a number");
        at = parsed.ptr;
        product *= take('%') ? factor * whole / 100 : factor;
        if (take('*')) continue;
        sum += product;
        if (at == end) break;
        product = *at == '-' ? -1 : 1;
        if (!take('+') && !take('-')) reject("is not a number");
    }
    // Written as a negation so that NaN fails too. The limit also keeps the cast in integer within
    // the range of an int.
    if (!(std::abs(sum) <= kLargest)) reject("is too large");
    return sum;
}

// Drops the fraction: "2.7" gives 2 and "-2.7" gives -2.
int Attribute::integer() const { return static_cast<int>(number()); }

bool Attribute::flag() const { return choice<bool>({{"0", false}, {"1", true}}); }

Color Attribute::color() const {
    const bool opaque = value.size() == 7;
    const char* const end = value.data() + value.size();
    std::uint32_t rgba = 0;
    if (!(opaque || value.size() == 9) || value[0] != '#' || std::from_chars(&value[1], end, rgba, 16).ptr != end) {
        reject("is not a colour");
    }
    // "#ff8000" becomes 0xff8000ff, which is red 255, green 128, blue 0 and alpha 255.
    if (opaque) rgba = rgba << 8 | 0xff;
    const auto byte = [rgba](int shift) { return static_cast<std::uint8_t>(rgba >> shift); };
    return {byte(24), byte(16), byte(8), byte(0)};
}

Vec2 Attribute::pair(Size whole) const {
    const auto parts = split();
    if (parts.empty() || parts.size() > 2) reject("needs one or two numbers");
    // A single part is both front and back, so "50%" of 200 by 100 gives 100 and 50.
    return {parts.front().number(whole.width), parts.back().number(whole.height)};
}

std::string Attribute::text() const {
    std::string result = value;
    for (size_t at = 0; (at = result.find("\\n", at)) != std::string::npos;) result.replace(at, 2, "\n");
    return result;
}

std::vector<Attribute> Attribute::split(std::string_view separator) const {
    std::vector<Attribute> parts;
    for (size_t from = 0; from < value.size();) {
        const size_t to = std::min(value.find(separator, from), value.size());
        if (to > from) parts.push_back({name, value.substr(from, to - from), where});
        from = to + separator.size();
    }
    return parts;
}

void Attribute::reject(const std::string& problem) const {
    throw SceneError(where, name + "=\"" + value + "\" " + problem);
}

}  // namespace engine::loader
