#pragma once

#include "data/master/MCharacter.h"
#include "engine/parts/PartPlayer.h"
#include "framework/base/Triad.h"

namespace Scenes {

/// Which cat is shown, and what it has to say.
class SSCatModel : public Model {
public:
    void getCatData(Id catId);
    Id getCatId() const { return catId_; }
    const DataBase::MCharacter& getMCharacter() const { return character_; }
    void setMCharacter(DataBase::MCharacter character) { character_ = std::move(character); }

    /// Measures the head.
    void calcBalloonPosition(const PartPlayer& player);
    /// From the cat's origin to the upper corner of its head.
    Vec2 getBalloonVec() const { return balloonOffset_; }

    /// A line drawn at random; empty when the cat has none of the kind that was drawn.
    std::string getMessage() const;
    /// Whether the cat has placed an order that is not yet completed.
    bool hasOpenOrder() const;

private:
    DataBase::MCharacter character_;
    Id catId_ = 0;
    Vec2 balloonOffset_;
};

}  // namespace Scenes
