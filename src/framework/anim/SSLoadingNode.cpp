#include "framework/anim/SSLoadingNode.h"

namespace Scenes {

void SSLoadingView::initView() {
    loadSsbp("Anim/loading/loading.ssbp", "loading", "maine/1");
    auto* blocker = create<Button>();
    blocker->setContentSize(winSize());
    owner()->addChild(blocker);
}

}  // namespace Scenes
