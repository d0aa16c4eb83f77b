/*
 * Provides two viewfinders over the home's garden: one saves what lies inside a frame that can be
 * dragged, the other the whole window. Both draw the garden into a texture, write it to a file,
 * and report through photoCallback after a pause under the loading display. The node remembers
 * that a photo is developing, so that leaving early still ends that display. Callbacks are wired
 * from view to node before the view is built.
 */
#include "scenes/home/CameraNode.h"

#include <algorithm>

#include "engine/graphics/ClippingNode.h"
#include "engine/graphics/ColorLayer.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/ui/ZoomScrollView.h"
#include "framework/Prelude.h"

namespace Scenes {
namespace {

constexpr Color kShade{0, 0, 0, 80};
constexpr float kDevelopingSeconds = 2.0f;
constexpr float kRemovalDelay = 0.5f;

}  // namespace

void ViewfinderView::loadViewfinder(const std::string& file) {
    loadIntoOwner(file);
    UtilScene::setContensSize(root(), "btnBk", winSize());
    // The tap effect is switched back on here because CameraView turns it off; save does the same
    // on the other way out.
    const auto cancel = [this] {
        UtilScene::useDefaultTapEffect(true);
        cancelCallback();
    };
    bind("btnCancel", cancel, {.sound = Sound::SE_CANCEL});
}

void ViewfinderView::onShutter(std::string_view button, Callback<> release) const {
    auto* shutter = widget<Widget>(button);
    if (!shutter) return;
    shutter->addTouchEventListener([release = std::move(release)](Widget*, TouchEventType type) {
        // Only a completed touch counts, so a cancelled one takes no photo.
        if (type == TouchEventType::Ended) release();
    });
}

// The garden belongs to the running scene and not to the camera, so it is looked up there and may
// be null.
ZoomScrollView* ViewfinderView::findGarden() {
    return find<ZoomScrollView>(find(UtilScene::getRunningScene(), "nodeHomeBg"), "scrollView");
}

// Draws the garden's container alone, which keeps the frame, the shade and the buttons out of the
// picture.
RefPtr<RenderTexture> ViewfinderView::shoot() {
    Sound::SoundManager::getInstance()->playSE(Sound::SE_SHUTTER);
    auto photo = makeRef<RenderTexture>(winSize());
    if (const ZoomScrollView* garden = findGarden()) photo->render(*garden->getContainer());
    return photo;
}

void ViewfinderView::save(const RenderTexture& photo, const std::string& fileName) {
    UtilScene::useDefaultTapEffect(true);
    UtilScene::dispLoading(true);
    static_cast<ViewfinderNode*>(owner())->isDeveloping_ = true;
    photo.saveToFile(fileName, whileAlive([this](const std::string& path) {
                         // An empty path means that the file wasn't written. The pause starts once
                         // saving has answered, and applies to failures too.
                         owner()->scheduleOnce("saveToFile", kDevelopingSeconds,
                                               [this, saved = !path.empty()] { finish(saved); });
                     }));
}

void ViewfinderView::finish(bool saved) {
    UtilScene::dispLoading(false);
    static_cast<ViewfinderNode*>(owner())->isDeveloping_ = false;
    owner()->setVisible(false);
    owner()->scheduleOnce("ReleaseObj", kRemovalDelay, [this] { owner()->removeFromParent(); });
    // Last, because after a failure CameraManager takes this node off the scene from within the
    // callback.
    photoCallback(saved);
}

void ViewfinderNode::onExit() {
    BaseNode::onExit();
    // The exchange clears the flag, so the display is ended here only if finish hasn't already
    // done so.
    if (std::exchange(isDeveloping_, false)) UtilScene::dispLoading(false);
}

// The node's callbacks are read when an event comes, which allows CameraManager to set them after
// createNode has returned.
void ViewfinderNode::wire(ViewfinderView* view) {
    view->photoCallback = [this](bool saved) { photoCallback(saved); };
    view->cancelCallback = [this] { cancelCallback(); };
}

void CameraView::initView() {
    UtilScene::useDefaultTapEffect(false);
    loadViewfinder("Scene/Home/CameraNode.csb");
    frame_ = widget<Widget>("btnShutter");
    if (!frame_) return;
    createMask();
    // The frame has two listeners, one for the shutter and one for dragging, and both need to see
    // the touch.
    frame_->setSwallowTouches(false);
    onShutter("btnShutter", [this] {
        // A touch that has dragged the frame must not take a photo when it ends.
        if (!getModel()->isMove) takePhoto();
    });
    listen();
}

// The frame is its own stencil, so the hole in the shade moves with it.
void CameraView::createMask() {
    auto* shade = create<ColorLayer>(kShade, winSize());
    // Positions under nodeFrame count from the middle of the window, so the shade is set back by
    // half a window to cover all of it.
    shade->setPosition(-winSize().center());
    auto* mask = create<ClippingNode>(frame_.get());
    mask->setInverted(true);
    mask->addChild(shade);
    UtilScene::addChildNode(root(), "nodeFrame", mask);
}

// The listener swallows touches, so those that start outside the frame are passed on to the garden
// by hand. Where the touch began decides until it ends whether the frame or the garden moves.
void CameraView::listen() {
    const WeakRef<ZoomScrollView> garden = findGarden();
    const auto press = [this, garden](const Touch& touch) {
        // Reset at each press, or one drag would block the shutter for good.
        getModel()->isMove = false;
        getModel()->isShutter = frame_->containsWorldPoint(touch.location);
        if (!getModel()->isShutter && garden) garden->onTouchBegan(touch);
        return true;
    };
    const auto move = [this, garden](const Touch& touch) {
        if (getModel()->isShutter) {
            moveFrame(touch.delta());
        } else if (garden) {
            garden->onTouchMoved(touch);
        }
    };
    const auto lift = [garden](const Touch& touch) {
        if (garden) garden->onTouchEnded(touch);
    };
    frame_->addTouchListener(
        {.onBegan = press, .onMoved = move, .onEnded = lift, .onCancelled = lift, .swallow = true});
}

// Keeps the frame inside the window: 600 wide with a frame of 200 lets x run from -200 to 200. The
// frame must not be larger than the window, as std::clamp needs its lower bound first.
void CameraView::moveFrame(Vec2 by) {
    const Vec2 reach = winSize().center() - frame_->getContentSize().center();
    const Vec2 wanted = frame_->getPosition() + by;
    const Vec2 place{std::clamp(wanted.x, -reach.x, reach.x), std::clamp(wanted.y, -reach.y, reach.y)};
    // Pushing against the edge moves nothing and doesn't count as a drag, so letting go still
    // takes the photo.
    if (place == frame_->getPosition()) return;
    getModel()->isMove = true;
    frame_->setPosition(place);
}

void CameraView::takePhoto() {
    const RefPtr<RenderTexture> whole = shoot();
    // Shifts the whole picture so that the framed part falls on the smaller texture. With a frame
    // 200 wide at x = 50, the window's middle lands at 50, and the texture's middle, 100, shows
    // the frame's centre.
    whole->getSprite()->setPosition(frame_->getContentSize().center() - frame_->getPosition());
    const auto part = makeRef<RenderTexture>(frame_->getContentSize());
    part->render(*whole->getSprite());
    save(*part, Define::Home::SCREENSHOT_IMAGE_NAME_PART);
}

void CameraNode::createModule() {
    wire(getView());
    initModule();
}

void OverviewCameraView::initView() {
    loadViewfinder("Scene/Home/OverviewCameraNode.csb");
    // loadViewfinder has stretched btnBk to the window, so the background itself serves as the
    // shutter.
    onShutter("btnBk", [this] { save(*shoot(), Define::Home::SCREENSHOT_IMAGE_NAME_ALL); });
}

void OverviewCameraNode::createModule() {
    wire(getView());
    initModule();
}

}  // namespace Scenes
