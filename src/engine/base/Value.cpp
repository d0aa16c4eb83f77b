#include "engine/base/Value.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <ostream>

namespace engine {
namespace {

using Int64Limits = std::numeric_limits<std::int64_t>;

/// Skips what may stand before a number and from_chars does not accept: blanks and a plus sign.
std::string_view skipToNumber(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || (text.front() >= '\t' && text.front() <= '\r'))) {
        text.remove_prefix(1);
    }
    if (text.starts_with('+') && !text.starts_with("+-")) {
        text.remove_prefix(1);
    }
    return text;
}

int clampToInt(std::int64_t number) {
    return static_cast<int>(
        std::clamp<std::int64_t>(number, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

std::int64_t clampToInt64(double number) {
    if (std::isnan(number)) {
        return 0;
    }
    if (std::abs(number) >= 0x1p63) {
        return number < 0 ? Int64Limits::min() : Int64Limits::max();
    }
    return static_cast<std::int64_t>(number);
}

std::string plainDecimal(double number) {
    std::array<char, 400> digits;  // the longest double takes 327 characters
    const auto written = std::to_chars(digits.data(), digits.data() + digits.size(), number, std::chars_format::fixed);
    return {digits.data(), written.ptr};
}

}  // namespace

Value::Value(ValueVector vector) : held_(std::make_shared<const ValueVector>(std::move(vector))) {}

Value::Value(ValueMap map) : held_(std::make_shared<const ValueMap>(std::move(map))) {}

int Value::asInt() const { return clampToInt(asInt64()); }

std::int64_t Value::asInt64() const {
    switch (getType()) {
        case Type::Boolean: return std::get<bool>(held_) ? 1 : 0;
        case Type::Integer: return std::get<std::int64_t>(held_);
        case Type::Double: return clampToInt64(std::get<double>(held_));
        case Type::String: return textToInt64(std::get<std::string>(held_));
        default: return 0;
    }
}

double Value::asDouble() const {
    switch (getType()) {
        case Type::Double: return std::get<double>(held_);
        case Type::String: return textToDouble(std::get<std::string>(held_));
        default: return static_cast<double>(asInt64());
    }
}

bool Value::asBool() const {
    const auto* text = std::get_if<std::string>(&held_);
    return text ? textToBool(*text) : asDouble() != 0;
}

std::string Value::asString() const {
    switch (getType()) {
        case Type::Boolean: return asBool() ? "true" : "false";
        case Type::Integer: return std::to_string(asInt64());
        case Type::Double: return plainDecimal(asDouble());
        case Type::String: return std::get<std::string>(held_);
        default: return {};
    }
}

const ValueVector& Value::asValueVector() const {
    static const ValueVector kEmpty;
    const auto* vector = std::get_if<SharedVector>(&held_);
    return vector && *vector ? **vector : kEmpty;
}

const ValueMap& Value::asValueMap() const {
    static const ValueMap kEmpty;
    const auto* map = std::get_if<SharedMap>(&held_);
    return map && *map ? **map : kEmpty;
}

bool Value::operator==(const Value& other) const {
    if (getType() != other.getType()) {
        return false;
    }
    switch (getType()) {
        case Type::Vector: return asValueVector() == other.asValueVector();
        case Type::Map: return asValueMap() == other.asValueMap();
        default: return held_ == other.held_;
    }
}

const Value& valueAt(const ValueMap& map, std::string_view key) {
    static const Value kNull;
    const auto found = map.find(key);
    return found == map.end() ? kNull : found->second;
}

int textToInt(std::string_view text) { return clampToInt(textToInt64(text)); }

std::int64_t textToInt64(std::string_view text) {
    text = skipToNumber(text);
    std::int64_t number = 0;
    if (std::from_chars(text.data(), text.data() + text.size(), number).ec == std::errc::result_out_of_range) {
        return text.front() == '-' ? Int64Limits::min() : Int64Limits::max();
    }
    return number;
}

double textToDouble(std::string_view text) {
    text = skipToNumber(text);
    double number = 0;
    std::from_chars(text.data(), text.data() + text.size(), number);
    return std::isfinite(number) ? number : 0;
}

bool textToBool(std::string_view text) { return text != "0" && text != "false"; }

std::ostream& operator<<(std::ostream& out, const Value& value) {
    const char* separator = "";
    switch (value.getType()) {
        case Value::Type::None: return out << "null";
        case Value::Type::String: return out << '"' << value.asString() << '"';
        case Value::Type::Vector:
            out << '[';
            for (const Value& element : value.asValueVector()) {
                out << separator << element;
                separator = ", ";
            }
            return out << ']';
        case Value::Type::Map:
            out << '{';
            for (const auto& [key, element] : value.asValueMap()) {
                out << separator << key << ": " << element;
                separator = ", ";
            }
            return out << '}';
        default: return out << value.asString();
    }
}

}  // namespace engine
