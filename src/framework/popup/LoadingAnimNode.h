#pragma once

#include "framework/base/Triad.h"

namespace Scenes {

struct LoadingAnimModel : Model {};

class LoadingAnimView : public View<LoadingAnimModel> {
public:
    void setVisibleLoadingAnime(bool) {}
};

/// The overlay that blocks the screen while a request runs.
class LoadingAnimNode : public NodeTriad<LoadingAnimNode, LoadingAnimModel, LoadingAnimView> {
public:
    /// The screen stays blocked either way.
    void setVisibleLoadingAnime(bool visible) { getView()->setVisibleLoadingAnime(visible); }
};

}  // namespace Scenes
