/*
 * Plays one clip for each material of a recipe, with a short pause after each, and then a closing
 * clip that ends in the caller's callback. The object that walks this chain is a temporary: each
 * step copies what it needs into the animation's end callback, so the animation node carries the
 * state. With two materials the calls run play(0), play(1), play(2), and the last of them
 * finishes.
 */
#pragma once

#include <fmt/printf.h>

#include "audio/SoundManager.h"
#include "scenes/atelier/RecipeListModel.h"

namespace Scenes {

/// Drives a cooking or a wrapping animation: each material goes in, one after the other, and then the work is finished.
/// `Step` and `Picture` are the animation's enumerations.
template <class Animation, class Step, class Picture>
class MakingEffect {
public:
    using ThumbType = Define::ItemThumb::ThumbType;

    static Animation* start(const Recipe& recipe, Picture cell, ThumbType type, const char* finishSound,
                            Callback<> ended) {
        Animation* animation = Animation::createNode();
        animation->setItemImage(cell, largePicture(type, recipe.item_id));
        // The temporary is gone after this statement, and the copies in the callbacks carry on.
        // The first clip has begun before the caller gets the node.
        MakingEffect(animation, recipe.useMaterials, finishSound, std::move(ended)).play(0);
        return animation;
    }

private:
    static constexpr float kPauseSeconds = 0.1f;

    MakingEffect(Animation* animation, std::vector<RecipeMaterial> materials, const char* finishSound, Callback<> ended)
        : animation_(animation),
          materials_(std::move(materials)),
          finishSound_(finishSound),
          ended_(std::move(ended)) {}

    static std::string largePicture(ThumbType type, Id id) {
        using namespace Define::ItemThumb;
        return fmt::sprintf(THUMB_PATHS[type], SIZE_NAMES[ThumbSize::Large], id);
    }

    void play(std::size_t shown) const { shown < materials_.size() ? addMaterial(shown) : finish(); }

    void addMaterial(std::size_t index) const {
        animation_->setItemImage(Picture::Material, largePicture(ThumbType::Material, materials_[index].item_id));
        // Captures a copy, as `this` may already be gone when the clip ends. The next step assigns
        // onPlayEnd again; it runs from the scheduled call, so this handler is not replaced while
        // it is running.
        animation_->onPlayEnd = [*this, index](auto*) {
            animation_->scheduleOnce("EffectAnim", kPauseSeconds, [*this, index] { play(index + 1); });
        };
        animation_->playAnim(Step::AddMaterial, 1);
        Sound::SoundManager::getInstance()->playSE(Sound::SE_MAKE2);
    }

    void finish() const {
        // A recipe without materials comes straight here from play(0).
        animation_->onPlayEnd = [ended = ended_](auto*) { ended(); };
        animation_->playAnim(Step::Finish, 1);
        Sound::SoundManager::getInstance()->playSE(finishSound_);
    }

    /// It holds every copy of this effect, in its callbacks.
    Animation* animation_;
    std::vector<RecipeMaterial> materials_;
    const char* finishSound_;
    Callback<> ended_;
};

}  // namespace Scenes
