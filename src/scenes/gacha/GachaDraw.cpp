/*
 * Plays a draw as a chain of steps driven by a timer. The animation ends, the tap and the skip
 * button only write the wanted step into `animState_`; `tick` compares it with `animStep_`, the
 * step started last, and starts the new one once. The usual path runs from Start through Spin,
 * Stop, Drop and Reveal to End, and a skip jumps straight to End. `endEffect` puts both fields
 * back to Idle, clears the stage and hands over to `endCallback`, which the owner must have set by
 * then.
 */
#include "scenes/gacha/GachaDraw.h"

#include <fmt/printf.h>

#include "define/Items.h"
#include "engine/graphics/ColorLayer.h"
#include "engine/graphics/Sprite.h"
#include "framework/Prelude.h"

namespace Scenes {
namespace {

using Anim = SSGachaView::GachaAnimType;

constexpr const char* kTimerKey = "GachaAnim";
constexpr float kTickSeconds = 0.1f;
constexpr int kSlots = 11;
constexpr Color kShade{0, 0, 0, 150};
// Indexed by rarity minus 1, so the five entries also set the highest rarity that `hasBall`
// accepts.
constexpr std::array kRaritySeName{Sound::SE_NONE, Sound::SE_NONE, Sound::SE_GACHA5, Sound::SE_GACHA6,
                                   Sound::SE_GACHA7};

Sound::SoundManager& sounds() { return *Sound::SoundManager::getInstance(); }

int rarityOf(const Value& reward) { return UtilTool::getInt(reward.asValueMap(), "rarity"); }

bool hasBall(const Value& reward) { return rarityOf(reward) >= 1 && rarityOf(reward) <= std::ssize(kRaritySeName); }

std::string pictureOf(const ValueMap& reward) {
    using namespace Define::ItemThumb;
    return fmt::sprintf(THUMB_PATHS[ThumbType::Equip], "l", UtilTool::getInt64(reward, "group_id"),
                        UtilTool::getInt64(reward, "equip_id"), UtilTool::getInt(reward, "type"));
}

void onRelease(Button& button, Callback<> action) {
    button.addTouchEventListener([action](Widget*, TouchEventType type) {
        if (type == TouchEventType::Ended) action();
    });
}

}  // namespace

// If either button is missing, nothing is set up here, and `play` then reports the end at once
// instead of running a show.
GachaDraw::GachaDraw(Node* scene, Button* stage, Button* skip) : scene_(scene), stage_(stage), skip_(skip) {
    if (!stage || !skip) return;
    scene->addChild(stage, ZOrder::kPopup);
    scene->addChild(skip, ZOrder::kPopup);
    setOnStage(false);
    // A tap counts only while Spin is the wanted step, so a second tap or one during the balls
    // changes nothing.
    onRelease(*stage, [this] {
        if (animState_ != Step::Spin) return;
        sounds().playSE(Sound::SE_TOUCH);
        animState_ = Step::Stop;
    });
    onRelease(*skip, [this] {
        sounds().playSE(Sound::SE_TAP);
        skipEffect();
    });
}

// Without its buttons the show is left out, but `endCallback` still runs, so the player gets to
// the result all the same.
void GachaDraw::play(const std::string& background, ValueVector rewards) {
    if (animStep_ != Step::Idle) return;
    if (!stage_ || !skip_) return endCallback();
    background_ = background;
    rewards_ = std::move(rewards);
    animState_ = Step::Start;
    scene_->schedule(kTimerKey, kTickSeconds, [this] { tick(); });
    // The stage takes the touches from now on, so that nothing else can begin before the first tick.
    setOnStage(true);
}

void GachaDraw::tick() {
    // `exchange` stores the wanted step and returns the old one. With Start running and Spin
    // wanted it returns Start, the two differ and Spin begins; at the next tick both are Spin and
    // nothing happens.
    if (std::exchange(animStep_, animState_) == animState_) return;
    switch (animStep_) {
        case Step::Idle: return;
        case Step::Start: return playEffect();
        case Step::Spin: return startGachaTapToEnd();
        case Step::Stop: return startGachaStopMouse();
        case Step::Drop: return startGachaDropBall();
        case Step::Reveal: return startGachaPickupItem();
        case Step::End: return endEffect();
    }
}

void GachaDraw::playOnce(Anim type, Step next) {
    // `max` relies on `Step` being declared in the order of the show. When a skip has already
    // asked for End, an animation that finishes late with Drop cannot pull the show back.
    drum_->onPlayEnd = [this, next](PartPlayer*) { animState_ = std::max(animState_, next); };
    drum_->playAnim(type, 1);
}

void GachaDraw::playEffect() {
    drum_ = SSGachaNode::createNode();
    drum_->setName("ssGachaNode");
    // The shade keeps the stall dim wherever the picture leaves it uncovered.
    stage_->addChild(create<ColorLayer>(kShade, winSize()), 0, "effectFilter");
    // The background goes in before the drum, which is meant to lie over it.
    for (Node* layer : std::initializer_list<Node*>{create<Sprite>(background_), drum_}) {
        layer->setPosition(winSize().center());
        stage_->addChild(layer);
    }
    playOnce(Anim::Start, Step::Spin);
    sounds().playSE(Sound::SE_GACHA1, true);
}

// The end callback of the Start animation stays in place here, but it could only ask for Spin
// again, which changes nothing.
void GachaDraw::startGachaTapToEnd() { drum_->playAnim(Anim::Spin, PartPlayer::kForever); }

void GachaDraw::startGachaStopMouse() { playOnce(Anim::Stop, Step::Drop); }

void GachaDraw::startGachaDropBall() {
    // An empty list or a single rarity outside 1 to 5 ends the show early. `startGachaPickupItem`
    // depends on this check when it takes the front reward and uses its rarity as an index.
    if (rewards_.empty() || !std::ranges::all_of(rewards_, hasBall)) return skipEffect();
    sounds().stopLoopSe();
    // Every slot is set, filled or not. One reward fills slot 0 and hides slots 1 to 10; rewards
    // beyond the eleventh get no ball.
    for (int slot = 0; slot < kSlots; ++slot) {
        const bool isFilled = slot < std::ssize(rewards_);
        drum_->setVisibleItemImage(slot, isFilled);
        if (isFilled) drum_->setItemImage(slot, rarityOf(rewards_[slot]) - 1, pictureOf(rewards_[slot].asValueMap()));
    }
    playOnce(rewards_.size() > 1 ? Anim::DropMany : Anim::DropOne, Step::Reveal);
    sounds().playSE(Sound::SE_CUTIN2);
}

// Opens the first reward, which the caller of `play` has to make the best one. Rarity 5 takes
// entry 4 of the sounds, `SE_GACHA7`.
void GachaDraw::startGachaPickupItem() {
    const int rarity = rarityOf(rewards_.front());
    playOnce(SSGachaView::revealOf(rarity), Step::End);
    sounds().playSE(kRaritySeName[rarity - 1]);
}

// Leaves the cleaning up to the next tick. A skip before the first tick works too: the step goes
// from Idle straight to End, and `endEffect` does not touch the drum.
void GachaDraw::skipEffect() {
    sounds().stopLoopSe();
    animState_ = Step::End;
}

void GachaDraw::endEffect() {
    scene_->unschedule(kTimerKey);
    // Both steps are Idle before `endCallback` runs, so the callback finds a state in which `play`
    // is accepted again.
    animState_ = animStep_ = Step::Idle;
    stage_->removeAllChildren();
    setOnStage(false);
    endCallback();
}

void GachaDraw::setOnStage(bool on) {
    stage_->setVisible(on);
    skip_->setVisible(on && !UserData::getInstance()->isTutorial());
}

}  // namespace Scenes
