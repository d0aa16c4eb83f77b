#pragma once

#include "framework/base/Triad.h"

namespace engine {
class RenderTexture;
class ZoomScrollView;
}  // namespace engine

namespace Scenes {

/// What both cameras do: leave on "btnCancel", and save a picture of the garden without anything that lies over it.
class ViewfinderView : public ViewBase {
public:
    Callback<void(bool saved)> photoCallback;
    Callback<> cancelCallback;

protected:
    void loadViewfinder(const std::string& file);
    void onShutter(std::string_view button, Callback<> release) const;
    static ZoomScrollView* findGarden();
    /// Clicks, and gives the garden as it fills the window.
    static RefPtr<RenderTexture> shoot();
    void save(const RenderTexture& photo, const std::string& fileName);

private:
    void finish(bool saved);
};

/// A camera, which is placed at the centre of the window and removes itself after its photo.
class ViewfinderNode : public BaseNode {
public:
    Callback<void(bool saved)> photoCallback;
    Callback<> cancelCallback;
    /// The overlay that hides the developing of a photo goes with the camera, whenever that is removed.
    void onExit() override;

protected:
    void wire(ViewfinderView* view);

private:
    friend class ViewfinderView;
    bool isDeveloping_ = false;
};

/// What the finger on the part camera is doing.
struct CameraModel : Model {
    /// It came down inside the frame.
    bool isShutter = false;
    /// It has dragged the frame.
    bool isMove = false;
};

/// A frame that can be dragged over the darkened garden, which scrolls under a finger outside it.
class CameraView : public View<CameraModel, ViewfinderView> {
public:
    void initView() override;

private:
    void createMask();
    void listen();
    void moveFrame(Vec2 by);
    void takePhoto();

    WeakRef<Widget> frame_;
};

/// Photographs what lies inside its frame.
class CameraNode : public NodeTriad<CameraNode, CameraModel, CameraView, ViewfinderNode> {
public:
    void createModule();
};

struct OverviewCameraModel : Model {};

/// A shutter the size of the window.
class OverviewCameraView : public View<OverviewCameraModel, ViewfinderView> {
public:
    void initView() override;
};

/// Photographs all of the garden that is in view.
class OverviewCameraNode
    : public NodeTriad<OverviewCameraNode, OverviewCameraModel, OverviewCameraView, ViewfinderNode> {
public:
    void createModule();
};

}  // namespace Scenes
