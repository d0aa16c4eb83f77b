#include "desktop/SceneViewer.h"

#include "app/AppDelegate.h"
#include "engine/graphics/ColorLayer.h"
#include "engine/loader/SceneFile.h"
#include "engine/scene/Director.h"
#include "framework/base/Owners.h"
#include "framework/base/UtilScene.h"

namespace desktop {

using namespace engine;

namespace {

/// Neither white text nor dark outlines get lost on it.
constexpr Color kBackdrop{126, 160, 140};
/// The speed at which the game plays most timelines.
constexpr float kUsualSpeed = 0.5f;

}  // namespace

bool SceneViewer::applicationDidFinishLaunching() {
    AppDelegate::prepare();
    auto* scene = create<Scenes::BaseScene>();
    Director::getInstance()->runWithScene(scene);
    scene->addProtectedChild(create<ColorLayer>(kBackdrop), std::numeric_limits<int>::min());
    if (path_.empty()) return true;

    Node* root = Util::UtilScene::loadCSB(path_);
    if (!root) throw std::runtime_error("cannot load " + path_);
    // A popup or a row is laid out about its own origin, and the game places it.
    const Size screen = scene->getContentSize();
    if (const Size size = root->getContentSize(); size != screen) {
        root->setPosition(screen.center() - size.center() + size.at(root->getAnchorPoint()));
    }
    scene->addChild(root);
    if (!timeline_.empty()) {
        Timeline* timeline = loadTimeline(path_);
        if (!timeline->hasAnimation(timeline_)) throw std::runtime_error(path_ + " has no timeline " + timeline_);
        timeline->setTimeSpeed(kUsualSpeed);
        timeline->play(timeline_, true);
        root->runAction(timeline);
    }
    return true;
}

}  // namespace desktop
