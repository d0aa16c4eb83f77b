#pragma once

#include "engine/base/Value.h"
#include "framework/anim/SSGachaNode.h"

namespace Scenes {

/// The show of a draw: the drum spins until a tap stops it, the balls drop, and the best one opens.
class GachaDraw : public Ref {
public:
    /// Lifts the stage, a full-screen button, and the skip button above the scene's bars.
    GachaDraw(Node* scene, Button* stage, Button* skip);

    /// The best prize comes first. Ignored while a show is on.
    void play(const std::string& background, ValueVector rewards);

    Callback<> endCallback;

private:
    enum class Step { Idle, Start, Spin, Stop, Drop, Reveal, End };

    void tick();
    void playEffect();
    void startGachaTapToEnd();
    void startGachaStopMouse();
    void startGachaDropBall();
    void startGachaPickupItem();
    void endEffect();
    void skipEffect();
    void playOnce(SSGachaView::GachaAnimType type, Step next);
    void setOnStage(bool on);

    WeakRef<Node> scene_;
    WeakRef<Button> stage_;
    WeakRef<Button> skip_;
    WeakRef<SSGachaNode> drum_;
    std::string background_;
    ValueVector rewards_;
    /// The step to start at the next tick, and the one that was started last.
    Step animState_ = Step::Idle;
    Step animStep_ = Step::Idle;
};

}  // namespace Scenes
