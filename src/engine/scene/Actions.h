#pragma once

#include <vector>

#include "engine/base/Callback.h"
#include "engine/base/Geometry.h"
#include "engine/scene/Action.h"
#include "engine/scene/Easing.h"

/// `node->runAction(act::sequence({act::fadeOut(0.2f), act::removeSelf()}))`
namespace engine::act {

using ActionPtr = RefPtr<Action>;

ActionPtr moveTo(float seconds, Vec2 position, Ease ease = Ease::Linear);
ActionPtr scaleTo(float seconds, float scale, Ease ease = Ease::Linear);
ActionPtr scaleTo(float seconds, Vec2 scale, Ease ease = Ease::Linear);
/// Turns the shorter way round.
ActionPtr rotateTo(float seconds, float degrees, Ease ease = Ease::Linear);
ActionPtr fadeTo(float seconds, int opacity, Ease ease = Ease::Linear);
ActionPtr fadeIn(float seconds, Ease ease = Ease::Linear);
ActionPtr fadeOut(float seconds, Ease ease = Ease::Linear);
ActionPtr tintTo(float seconds, Color color, Ease ease = Ease::Linear);
/// Calls `update` on each frame with the eased progress, and last with 1.
ActionPtr tween(float seconds, Callback<void(float)> update, Ease ease = Ease::Linear);

ActionPtr delay(float seconds);
ActionPtr call(Callback<> function);
ActionPtr removeSelf();

ActionPtr sequence(std::vector<ActionPtr> actions);
/// All at once, until the longest ends.
ActionPtr spawn(std::vector<ActionPtr> actions);
ActionPtr repeat(ActionPtr action, int times);
ActionPtr repeatForever(ActionPtr action);

}  // namespace engine::act
