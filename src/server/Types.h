#pragma once

#include <cstdint>
#include <stdexcept>

namespace server {

using Id = std::int64_t;
using Count = std::int64_t;
using UnixTime = std::int64_t;

constexpr UnixTime kDay = 24 * 60 * 60;

/// The "status" of an answer. The game's screens read the values from 6 up; the others end in its error popup.
enum class Status {
    Ok = 0,
    Malformed = 1,
    NotAuthorised = 2,
    NotAllowed = 3,
    Unaffordable = 4,
    OverLimit = 5,
    UnknownTransferId = 6,
    NameLength = 81,
    NameCharacters = 82,
    NameForbidden = 83,
    TakenOver = 97,
    Maintenance = 98,
    ServerFault = 99,
};

/// Ends a request and undoes whatever it has changed.
struct Refusal : std::runtime_error {
    Refusal(Status status, const std::string& reason) : std::runtime_error(reason), status(status) {}

    Status status;
};

inline void require(bool condition, const char* reason, Status status = Status::NotAllowed) {
    if (!condition) throw Refusal(status, reason);
}

enum class ObjectType { Item = 1, Equip = 2, Food = 3, Costume = 4, Present = 5, Story = 10, Quest = 11, Grow = 12 };

/// So many of something that a player can be given.
struct Reward {
    ObjectType object_type = ObjectType::Item;
    Id object_id = 0;
    Count object_num = 1;
};

}  // namespace server
