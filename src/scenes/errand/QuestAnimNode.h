#pragma once

#include "framework/anim/SSCatNode.h"

namespace Scenes {

/// Sees a team off. The cats walk in, hold their cheer for a second, in which a tap brings the leader's cut-in, and go.
class QuestAnimNode : public Node {
public:
    /// Starts with the errand and the cats that were last sent.
    void questAnim();

    /// Runs just before the node removes itself.
    Callback<> endCallback;

private:
    void addCat(Id catId);
    void holdCheer();
    void showCutin();
    void goQuestAnim();
    void end();

    std::vector<RefPtr<SSCatNode>> cats_;
    Callback<> animTapCallback_;
};

}  // namespace Scenes
