#pragma once

namespace drive {

class Driver;

/// Gives the game that many random inputs, aimed mostly at live widgets. A game that quits is started again.
void runMonkey(Driver& driver, int count);

}  // namespace drive
