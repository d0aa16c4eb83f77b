#pragma once

#include <iosfwd>

namespace drive {

class Driver;

/// Gives the game that many random inputs, aimed mostly at live widgets. A game that quits is started again. Throws
/// when a popup that has closed stays on top past its removal, where it would hold the back key for good.
void runMonkey(Driver& driver, int count);

/// Leaves whatever screen the game shows for the home, as a player would: through the rest of the tutorial, popups'
/// buttons, the back key. False when that takes more than a few hundred moves; each move goes to `diary`.
bool findWayHome(Driver& driver, std::ostream& diary);

}  // namespace drive
