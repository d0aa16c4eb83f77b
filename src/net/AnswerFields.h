#pragma once

#include "net/Types.h"

#include <string>
#include <string_view>

namespace Network {

// The fields of an answer. One that is missing or null reads as empty, false or 0, but as -1 when asked for an int.

inline int getDataInt(const ValueMap& map, std::string_view key) {
    const Value& value = engine::valueAt(map, key);
    return value.isNull() ? -1 : value.asInt();
}
inline std::int64_t getDataLL(const ValueMap& map, std::string_view key) { return engine::valueAt(map, key).asInt64(); }
inline std::string getDataStr(const ValueMap& map, std::string_view key) {
    return engine::valueAt(map, key).asString();
}
inline bool getDataBool(const ValueMap& map, std::string_view key) { return engine::valueAt(map, key).asBool(); }
inline const ValueMap& getDataMap(const ValueMap& map, std::string_view key) {
    return engine::valueAt(map, key).asValueMap();
}
inline const ValueVector& getDataVec(const ValueMap& map, std::string_view key) {
    return engine::valueAt(map, key).asValueVector();
}

/// Whether the answer holds a value under the key. One that does not leaves what it would set as it was.
inline bool carries(const ValueMap& map, std::string_view key) { return !engine::valueAt(map, key).isNull(); }
/// Whether the answer holds a list under the key.
inline bool carriesList(const ValueMap& map, std::string_view key) {
    return engine::valueAt(map, key).getType() == Value::Type::Vector;
}

}  // namespace Network
