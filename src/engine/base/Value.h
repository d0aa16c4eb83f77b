#pragma once

#include <concepts>
#include <cstdint>
#include <iosfwd>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace engine {

class Value;
using ValueVector = std::vector<Value>;
using ValueMap = std::map<std::string, Value, std::less<>>;

/// A number, flag, text, vector or map that can be read as any of them, and is cheap to copy.
///
///     ValueMap cat{{"id", 1}, {"name", "きなこ"}, {"toys", ValueVector{3, 4}}};
///
/// A value never changes in place: to alter a nested container, copy it and assign it back.
class Value {
public:
    enum class Type { None, Boolean, Integer, Double, String, Vector, Map };

    Value() = default;
    template <std::same_as<bool> T>  // a template, so that pointers do not pass for flags
    Value(T flag) : held_(flag) {}
    template <class T>
    requires((std::integral<T> && !std::same_as<T, bool>) || std::is_enum_v<T>) Value(T number)
        : held_(static_cast<std::int64_t>(number)) {}
    Value(double number) : held_(number) {}
    Value(const char* text) : held_(std::string(text)) {}
    Value(std::string_view text) : held_(std::string(text)) {}
    Value(std::string text) : held_(std::move(text)) {}
    Value(ValueVector vector);
    Value(ValueMap map);

    Type getType() const { return static_cast<Type>(held_.index()); }
    bool isNull() const { return getType() == Type::None; }

    /// Text counts by its leading digits, a fraction is cut off, and what does not fit is clamped.
    int asInt() const;
    std::int64_t asInt64() const;
    double asDouble() const;
    /// Every text but "0" and "false" is true, even the empty one.
    bool asBool() const;
    /// Numbers come as plain decimals, never with an exponent; containers give the empty text.
    std::string asString() const;
    /// Empty unless the value is of that kind. The reference lasts as long as any copy of the value.
    const ValueVector& asValueVector() const;
    const ValueMap& asValueMap() const;

    /// True for the same type and the same content.
    bool operator==(const Value& other) const;

private:
    using SharedVector = std::shared_ptr<const ValueVector>;
    using SharedMap = std::shared_ptr<const ValueMap>;

    std::variant<std::monostate, bool, std::int64_t, double, std::string, SharedVector, SharedMap> held_;
};

/// The value under a key, or the null value.
const Value& valueAt(const ValueMap& map, std::string_view key);

/// The conversions that a value applies to its text, for those who hold only the text.
int textToInt(std::string_view text);
std::int64_t textToInt64(std::string_view text);
double textToDouble(std::string_view text);
bool textToBool(std::string_view text);

/// Writes a value for people to read.
std::ostream& operator<<(std::ostream& out, const Value& value);

}  // namespace engine
