/*
 * Works out the costs, durations and strengths of errands and clothes from the figures passed in,
 * without keeping any state. Some results are cut off and others rounded, so changing a type or
 * the order of steps can shift a figure by one.
 */
#include "server/Formulas.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace server {

Count quickFinishCost(Count fullCost, UnixTime duration, UnixTime remaining) {
    constexpr UnixTime kStep = 600;
    if (remaining <= 0) return 0;
    // Below a minute, `minutes` would be 0 and the division further down would have no meaning.
    if (duration < 60) return fullCost;
    // Both are whole minutes, and the time left is rounded up to a whole step.
    constexpr UnixTime kStepMinutes = kStep / 60;
    // For a cost of 60, an hour's errand and 1500 seconds left, this gives 3 steps, so 30 of 60
    // minutes and a price of 30.
    const UnixTime stepsLeft = (remaining + kStep - 1) / kStep;
    const UnixTime minutes = duration / 60;
    const auto minutesLeft = static_cast<float>(stepsLeft * kStepMinutes);
    return static_cast<Count>(static_cast<float>(fullCost) * (minutesLeft / static_cast<float>(minutes)));
}

UnixTime shortenedDuration(UnixTime duration, Count percentOff) {
    const float share = static_cast<float>(std::max<Count>(0, 100 - percentOff)) / 100.0f;
    return static_cast<UnixTime>(static_cast<float>(duration) * share);
}

double chemistryFactor(const Table& chemistry, const std::vector<Id>& cats) {
    constexpr std::array kFactors{0.85f, 0.89f, 0.93f, 0.97f, 1.0f, 1.05f, 1.10f, 1.15f, 1.20f, 1.25f};
    Count sum = 0;
    for (const Id cat : cats) {
        for (const Id other : cats) {
            const Row* pair = cat == other ? nullptr : chemistry.find({{"char_id1", cat}, {"char_id2", other}});
            if (pair) sum += (*pair)["value"];
        }
    }
    // Each pair is looked up in both directions, and the sum is divided by the number of cats, so
    // `cats` must not be empty. Three cats with a sum of 14 give 4, and with it 0.97.
    return kFactors[std::clamp<Count>(sum / std::ssize(cats), 1, kFactors.size()) - 1];
}

int motivation(double failRate) {
    const double percent = std::floor(failRate / 1000 * 100);
    return percent >= 66 ? 1 : percent >= 11 ? 2 : 3;
}

Count strengtheningCost(Count level, Count coinHundredths, Count count, bool withClothes) {
    constexpr Count kMaterialsPerPiece = 10;
    // Level 5, 150 hundredths and 2 pieces of clothing give 50 * 1 * 2 = 100.
    const Count levelCost = level * (withClothes ? kMaterialsPerPiece : 1);
    const Count wholeCoins = coinHundredths / 100;  // the game drops the hundredths too
    const auto factor = static_cast<float>(wholeCoins);
    return std::lround(static_cast<float>(levelCost) * factor * static_cast<float>(count));
}

Count ingredientExp(Count rarityPoints, Count ownExp) {
    return rarityPoints + std::llround(static_cast<double>(ownExp) * 0.25);
}

Count attackAt(Count baseAtk, Count level, Count maxLevel) {
    // Avoids dividing by 0 below. With a base of 100 and 11 levels, each level adds 20, so level 6
    // has 200.
    if (maxLevel <= 1) return baseAtk;
    const float perLevel = static_cast<float>(2 * baseAtk) / static_cast<float>(maxLevel - 1);
    return std::llround(perLevel * static_cast<float>(level - 1) + static_cast<float>(baseAtk));
}

}  // namespace server
