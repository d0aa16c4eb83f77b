#pragma once

#include "framework/anim/SSCatNode.h"
#include "scenes/debug/DebugScene.h"

namespace Scenes {

struct DebugAnimSpriteStudioModel : Model {};

/// One cat, and one list that offers cats, clothes or motions.
class DebugAnimSpriteStudioView : public View<DebugAnimSpriteStudioModel> {
public:
    void initView() override;
    float getCatScale() const { return catScale_; }
    /// Snaps to the nearest step.
    void setCatScale(float scale);

    Callback<> backCallback;
    Callback<> scaleUpCallback;
    Callback<> scaleDownCallback;

private:
    void initBtn();
    void updateMenuList(const std::vector<std::string>& labels, Callback<void(int)> onSelect);
    void listCats();
    void listClothes();
    void listMotions();

    float catScale_ = 1;
    WeakRef<SSCatNode> cat_;
};

/// Shows any cat in any clothes and motion.
class DebugAnimSpriteStudioScene
    : public SceneTriad<DebugAnimSpriteStudioScene, DebugAnimSpriteStudioModel, DebugAnimSpriteStudioView, DebugScene> {
public:
    void createModule();
    void sendApi() override { initModule(); }
};

}  // namespace Scenes
