#pragma once

#include <span>

#include "engine/parts/PartPlayer.h"
#include "framework/base/Triad.h"

namespace Scenes {

/// The base of views that show one part animation file. Until a file is loaded, its operations do nothing.
class BaseSpriteStudio : public ViewBase {
public:
    /// Gives the owner a player of the file, in place of any earlier one, and loops `firstAnimation` if one is named.
    void loadSsbp(const std::string& path, const std::string& dataName, const std::string& firstAnimation = {});
    const std::string& getSsbpName() const { return dataName_; }
    PartPlayer* getPlayer() const { return player_; }

    void playAnimation(std::string_view name, bool loop) { play(name, loop ? PartPlayer::kForever : 1); }
    /// A picture that does not load leaves the cell as it was.
    void changeImage(const std::string& path, std::string_view cell);
    void animePause();
    void animeResume();

    Callback<void(PartPlayer*, const PartEvent*)> userDataCallback;
    Callback<void(PartPlayer*)> playEndCallback;

protected:
    /// Loads the file unless one is loaded already. Its data name is its base name.
    void loadOnce(const std::string& path);
    void play(std::string_view name, int loops);
    /// Plays from the pack that is named like the file. An index outside the list leaves what is playing alone.
    void playListed(std::span<const char* const> names, int index, int loops);
    /// The same leniency, for a list of cells.
    void changeListedImage(std::span<const char* const> cells, int index, const std::string& path);
    /// Puts the frame and the stars of a rarity, counted from 0, into two cells.
    void changeRareImage(int rareType, std::string_view frameCell, std::string_view textCell);
    void setPartVisible(std::string_view part, bool visible);

private:
    WeakRef<PartPlayer> player_;
    std::string dataName_;
};

/// The owner of a triad whose view plays a part animation. Its origin is the middle of what it shows.
template <class Self, class ModelType, class ViewType>
class AnimationNode : public NodeTriad<Self, ModelType, ViewType> {
public:
    void createModule() {
        this->getView()->userDataCallback = [this](auto* player, auto* data) { onUserData(player, data); };
        this->getView()->playEndCallback = [this](auto* player) { onPlayEnd(player); };
        this->initModule();
    }

    void animePause() { this->getView()->animePause(); }
    void animeResume() { this->getView()->animeResume(); }

    Callback<void(PartPlayer*, const PartEvent*)> onUserData;
    /// Runs when an animation that was played a number of times has ended; 0 times means for ever.
    Callback<void(PartPlayer*)> onPlayEnd;
};

}  // namespace Scenes
