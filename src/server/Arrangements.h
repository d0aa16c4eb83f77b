#pragma once

#include <string_view>

#include "server/Player.h"

namespace server {

/// Fills an empty account as if it had been played for some days.
void stockReturningPlayer(Player& player);

/// Sets an account up for a test, past the rules. Throws `std::invalid_argument` when the line makes no sense.
void arrange(Player& player, std::string_view line);

}  // namespace server
