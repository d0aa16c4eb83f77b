#pragma once

#include <iosfwd>

#include "data/UserData.h"

namespace drive {

class Driver;

/// How a player takes the tutorial.
enum class Pupil {
    /// Taps only where the game points, or the one thing that there is to tap.
    Obedient,
    /// The same, with a screenshot before each move.
    Photographer,
    /// Before each move, tries the back key and every other widget that a finger can reach.
    Curious,
    /// Before each move and while the game is busy, gives a burst of the monkey's input.
    Restless,
    /// Hammers on whatever can be reached, frame after frame, and so finds what is open for only a moment.
    Hasty,
};

/// Plays from wherever the game is until the tutorial has reached that checkpoint, and writes each move to `diary`.
/// Throws when the game shows no way on, or stops getting anywhere.
void takeTutorial(Driver& driver, Pupil pupil, std::ostream& diary,
                  int checkpoint = CommonData::UserData::kTutorialFinished);

}  // namespace drive
