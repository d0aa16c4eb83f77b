#pragma once

#include "engine/ui/EditBox.h"
#include "framework/base/Widgets.h"

namespace Scenes {

class ViewfinderNode;

/// Leads from the choice of a camera through the photo to sharing it. The bars and the home's buttons are hidden
/// meanwhile.
class CameraManager : public Node, public EditBoxDelegate {
public:
    enum class PostType { Facebook = 0, Line = 1, Twitter = 2 };

    CameraManager();
    ~CameraManager() override;

    /// The home, which gets every popup and camera.
    void setScene(Node* scene) { scene_ = scene; }
    Node* getScene() const { return scene_; }

    /// Asks whether to photograph a part of the garden or all of it.
    void showPopupOptoin();
    /// Brings the menus back, and takes the camera and the manager away.
    void releaseCamera();

    void showPostComfirm(PostType type);

    void editBoxTextChanged(EditBox* box, const std::string& text) override;
    void editBoxReturn(EditBox* box) override;

private:
    void showPartCamera();
    void showOverviewCamera();
    void showCamera(ViewfinderNode* camera, const char* fileName);
    void setMenuVisible(bool visible);

    void showPopupShare();
    PopupNode* openWithPhoto(const char* name, const char* file, const char* title, const char* message);
    void addPostMessageText(ScrollView* view, Color color) const;
    void editMessage();
    void post(PostType type);
    void saveToAlbum();

    WeakRef<Node> scene_;
    WeakRef<PopupNode> sharePopup_;
    WeakRef<EditBox> editBox_;
    std::string imagePath_;
    std::string message_;
};

}  // namespace Scenes
