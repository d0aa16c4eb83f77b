#pragma once

#include "define/Types.h"
#include "engine/base/Callback.h"
#include "engine/base/Value.h"

#include <cstdint>

namespace Network {

using engine::Callback;
using engine::Value;
using engine::ValueMap;
using engine::ValueVector;

/// The "status" of an answer. The server may send any other number, which is a refusal.
enum ResultId : int {
    NoAnswer = -1,
    Success = 0,
    UnknownTransferId = 6,
    NameLength = 81,
    NameCharacters = 82,
    NameForbidden = 83,
    TakenOver = 97,
    Maintenance = 98,
    Declined = 10079,
};

}  // namespace Network
