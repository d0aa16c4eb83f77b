#pragma once

#include <vector>

#include "server/Masters.h"

// The game previews these figures with its own copy of each formula, so the precision of every step matters.

namespace server {

/// Paid coins for calling a team back: the share of the errand that is left, in steps of ten minutes.
Count quickFinishCost(Count fullCost, UnixTime duration, UnixTime remaining);
UnixTime shortenedDuration(UnixTime duration, Count percentOff);
/// The factor on a team's power for how well its cats get on.
double chemistryFactor(const Table& chemistry, const std::vector<Id>& cats);
/// 1 to 3 paws, from the chance of failure in per mille.
int motivation(double failRate);

/// Free coins for strengthening with `count` pieces of clothing or materials; a piece costs as much as ten materials.
Count strengtheningCost(Count level, Count coinHundredths, Count count, bool withClothes);
/// Experience that a piece of clothing gives when it is used up.
Count ingredientExp(Count rarityPoints, Count ownExp);
/// From `baseAtk` at level 1 to three times that at the highest level.
Count attackAt(Count baseAtk, Count level, Count maxLevel);

}  // namespace server
