#pragma once

#include "framework/anim/SSLoadingNode.h"

namespace Scenes {

struct LoadingAnimModel : Model {};

class LoadingAnimView : public View<LoadingAnimModel> {
public:
    void initView() override { owner()->addChild(SSLoadingNode::createNode(), 0, kAnimationName); }
    void setVisibleLoadingAnime(bool visible) {
        widget<SSLoadingNode>(kAnimationName)->setVisibleLoadingAnime(visible);
    }

private:
    static constexpr const char* kAnimationName = "sSLoadingNode";
};

/// The overlay that blocks the screen while a request runs.
class LoadingAnimNode : public NodeTriad<LoadingAnimNode, LoadingAnimModel, LoadingAnimView> {
public:
    /// The screen stays blocked either way.
    void setVisibleLoadingAnime(bool visible) { getView()->setVisibleLoadingAnime(visible); }
};

}  // namespace Scenes
