/*
 * Loads the loading animation and adds a window-sized button to its owner.
 */
#include "framework/anim/SSLoadingNode.h"

namespace Scenes {

void SSLoadingView::initView() {
    loadSsbp("Anim/loading/loading.ssbp", "loading", "maine/1");
    owner()->addChild(createBlankButton(winSize()));
}

}  // namespace Scenes
