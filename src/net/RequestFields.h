#pragma once

#include "net/Types.h"

#include <fmt/format.h>

#include <string>
#include <string_view>

namespace Network {

/// Lists travel as JSON text: "[3,7]".
template <class List>
std::string jsonList(const List& elements) {
    return fmt::format("[{}]", fmt::join(elements, ","));
}

std::string jsonIds(const ValueVector& ids);
/// A list of objects with an id and a count, taken from maps with the same two keys.
std::string jsonCounts(const ValueVector& entries, std::string_view idKey, std::string_view countKey);

/// Makes a text that the player typed safe as a form value. Nothing else in a request is escaped.
std::string escapeTyped(std::string_view text);

// The signed requests: their own values, the device's time "t" and the digest "h" that proves them.
ValueMap registParams(const std::string& name, const std::string& birthday);
ValueMap loginParams(const std::string& userId, const std::string& password);
ValueMap strokeVideoParams(Id charId);
ValueMap transferParams(const std::string& transferId);

}  // namespace Network
