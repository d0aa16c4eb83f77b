#pragma once

#include "data/master/MFood.h"
#include "net/Types.h"

#include <optional>

namespace Network {

/// The master row of a placed food, holding the placement's start and end; nothing once it has run out.
std::optional<DataBase::MFood> placedFood(const ValueMap& placement);

}  // namespace Network
