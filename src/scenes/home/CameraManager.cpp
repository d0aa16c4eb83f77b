/*
 * Leads the player through a chain of popups and cameras, all added to the scene, so setScene has
 * to come before showPopupOptoin. Opening a camera fixes the photo's path, which the previews, the
 * posts and the album then share. The message starts from the master data and is replaced whenever
 * the edit box returns. Cancelling the camera, a failed save, and closing the first or the share
 * popup all end in releaseCamera, after which the manager is done.
 */
#include "scenes/home/CameraManager.h"

#include "data/master/MConstant.h"
#include "engine/graphics/TextureCache.h"
#include "engine/services/FileUtils.h"
#include "framework/Prelude.h"
#include "framework/bars/HeaderLayer.h"
#include "framework/bars/MenuBarLayer.h"
#include "platform/FacebookInterface.h"
#include "platform/LineInterface.h"
#include "platform/PhotoInterface.h"
#include "platform/Twitter.h"
#include "scenes/home/CameraNode.h"

namespace Scenes {
namespace {

using namespace Define::Home;
using namespace Define::Share;

constexpr float kShareDelay = 0.5f;
constexpr float kMessageFontSize = 24;
constexpr float kMessageMargin = 50;
constexpr int kLongestMessage = 100;
// In a window 1,000 high the box is 200 high with a font of 50. Its lower edge stands at 800, so
// it reaches exactly to the top.
constexpr float kEditorShareOfWindow = 0.2f;
constexpr float kEditorFontShare = 0.25f;
/// How far up the veil the box stands, in shares of its height.
constexpr float kEditorPlace = 0.8f;

// In the order of PostType.
constexpr std::array kPostQuestions{CONFIRM_FACEBOOK, CONFIRM_LINE, CONFIRM_TWITTER};

void tell(const char* message) { UtilScene::getInstance()->showMessagePopup("", message); }

}  // namespace

CameraManager::CameraManager() : message_(DataBase::MConstantDao::getInstance()->getSNSMessage()) {}

// The box keeps a plain pointer to its delegate and belongs to the share popup, which may outlive
// the manager. Without this it could call into a destroyed object.
CameraManager::~CameraManager() {
    if (editBox_) editBox_->setDelegate(nullptr);
}

void CameraManager::showPopupOptoin() {
    auto* popup = PopupNode::createNode();
    popup->addTextContentWithTwoBtn("", PopupType::Middle, true, SELECT_CAMERA_TITLE, SELECT_CAMERA, SELECT_CAMERA_PART,
                                    SELECT_CAMERA_OVERVIEW);
    // Builds the handler for either button from the method that opens its camera. A choice closes
    // the popup by closeThen(nullptr), while closing it without a choice leads to releaseCamera
    // through closedCallback.
    const auto choosing = [this, popup](void (CameraManager::*show)()) {
        return whileAlive(this, [this, popup, show] {
            popup->closeThen(nullptr);
            (this->*show)();
        });
    };
    popup->btnRightCallback = choosing(&CameraManager::showPartCamera);
    popup->btnLeftCallback = choosing(&CameraManager::showOverviewCamera);
    popup->closedCallback = whileAlive(this, [this] { releaseCamera(); });
    scene_->addChild(popup, ZOrder::kMenuPopup, "popupOption");
}

void CameraManager::showPartCamera() { showCamera(CameraNode::createNode(), SCREENSHOT_IMAGE_NAME_PART); }

void CameraManager::showOverviewCamera() { showCamera(OverviewCameraNode::createNode(), SCREENSHOT_IMAGE_NAME_ALL); }

// `fileName` must be the name under which the camera's view saves, because the path is put
// together here and never reported back by the camera.
void CameraManager::showCamera(ViewfinderNode* camera, const char* fileName) {
    imagePath_ = FileUtils::getInstance()->getWritablePath() + fileName;
    setMenuVisible(false);
    camera->setPosition(winSize().center());
    camera->cancelCallback = whileAlive(this, [this] { releaseCamera(); });
    camera->photoCallback = whileAlive(this, [this](bool saved) {
        // The camera has hidden itself by now and removes itself during this pause.
        if (saved) return scheduleOnce("showPopupShare", kShareDelay, [this] { showPopupShare(); });
        // Whatever lies at the photo's path is an older one.
        releaseCamera();
        // Uses no member, so it can still run after releaseCamera has taken the manager off its
        // parent.
        tell(FINISH_SAVE_FAILD);
    });
    scene_->addChild(camera, ZOrder::kPopup, "cameraNode");
}

void CameraManager::releaseCamera() {
    setMenuVisible(true);
    scene_->removeChildByName("cameraNode");
    // Last, because the parent may hold the final reference to the manager; scene_ is needed
    // before that.
    removeFromParent();
}

void CameraManager::setMenuVisible(bool visible) {
    MenuBarManager::setVisible(visible);
    HeaderManager::setVisible(visible);
    UtilScene::setVisibleNode(scene_, "nodeMenu", visible);
}

// Common ground of the share and confirm popups. Their files are expected to hold imgShot and
// btnCancel, and the caller adds the rest to the popup it gets back.
PopupNode* CameraManager::openWithPhoto(const char* name, const char* file, const char* title, const char* message) {
    auto* popup = PopupNode::createNode();
    popup->addTextContent(file, PopupType::Middle, true, title, message);
    UtilScene::setImg(popup, "imgShot", imagePath_);
    bindButton(popup, "btnCancel", [popup] { popup->closePopup(); }, {.sound = Sound::SE_CANCEL});
    scene_->addChild(popup, ZOrder::kMenuPopup, name);
    return popup;
}

void CameraManager::showPopupShare() {
    // Photos from the same camera reuse one path, and the cache is keyed by path. Without this the
    // popup could show the picture taken before.
    TextureCache::getInstance()->removeTextureForKey(imagePath_);
    PopupNode* popup = openWithPhoto("SnsNode", "Scene/Home/SnsNode.csb", SELECT_SNS_TITLE, SELECT_SNS);
    sharePopup_ = popup;
    popup->closedCallback = whileAlive(this, [this] { releaseCamera(); });
    addPostMessageText(find<ScrollView>(popup, "scrollView"), Colors::kInk);

    bindButton(popup, "btnLine", whileAlive(this, [this] { showPostComfirm(PostType::Line); }));
    bindButton(popup, "btnTwitter", whileAlive(this, [this] { showPostComfirm(PostType::Twitter); }));
    bindButton(popup, "btnHd", whileAlive(this, [this] { saveToAlbum(); }));
    // Facebook is not offered here, and the button for saving moves into its place.
    UtilScene::setVisibleNode(popup, "nodeBtnFacebook", false);
    UtilScene::setPositionNodeAtoB(popup, "nodeBtnSavePhoto", "nodeBtnFacebook");

    // The veil stays hidden and disabled until editMessage needs it, so that it can't take the
    // touches meant for the popup.
    if (auto* veil = find<Widget>(popup, "btnFilter")) {
        veil->setVisible(false);
        veil->setEnabled(false);
    }
    if (auto* field = find<Button>(popup, "btnTxt")) {
        // Touches pass on to what lies beneath, so the text can still be scrolled where the button
        // covers it.
        field->setSwallowTouches(false);
        field->addTouchEventListener(whileAlive(this, [this](Widget*, TouchEventType type) {
            if (type == TouchEventType::Ended) editMessage();
        }));
    }
}

void CameraManager::addPostMessageText(ScrollView* view, Color color) const {
    if (!view) return;
    auto* text = create<Text>(message_);
    text->setFontName(kHouseFont);
    text->setFontSize(kMessageFontSize);
    UtilScene::setupCommonPropText(text);
    text->setTextColor(color);
    text->setTextAlignment(HAlign::Left, VAlign::Top);
    text->setAnchorPoint({0, 0});

    const Size room = view->getContentSize();
    // A height of 0 lets the text grow with its lines, so its full height can be measured.
    text->setTextAreaSize({room.width - kMessageMargin, 0});
    // Short text is stretched to the view so that it starts at the top, its anchor being at the
    // bottom left. In a view 300 high, text of 120 becomes 300, while text of 500 keeps its height
    // and scrolls.
    if (text->getContentSize().height < room.height) text->setTextAreaSize({room.width - kMessageMargin, room.height});
    // Every edit comes through here again, and the old text must go first.
    view->removeAllChildren();
    view->setInnerContainerSize(text->getContentSize());
    view->addChild(text, 0, "txtNow");
}

// The box lies at the top of the veil, which covers the window.
void CameraManager::editMessage() {
    auto* veil = find<Widget>(sharePopup_, "btnFilter");
    if (!veil) return;
    veil->setVisible(true);
    veil->setEnabled(true);
    // Drops the box of an earlier edit, which editBoxReturn disables but doesn't remove.
    veil->removeAllChildren();

    const Size window = winSize();
    const float height = window.height * kEditorShareOfWindow;
    auto* box = create<EditBox>(Size{window.width, height}, "Img/Common/img_white.png");
    box->setAnchorPoint({0, 0});
    box->setPosition({veil->getPositionX(), veil->getPositionY() + kEditorPlace * veil->getContentSize().height});
    box->setFont(kHouseFont, height * kEditorFontShare);
    box->setFontColor(Colors::kInk);
    box->setMaxLength(kLongestMessage);
    box->setMultiline(true);
    box->setText(message_);
    box->setDelegate(this);
    box->setEnabled(true);

    editBox_ = box;
    veil->addChild(box, 0, "editBox");
    box->openKeyboard();
    // Stays off while the box is open, so a second tap can't start another edit; editBoxReturn
    // turns it on again.
    UtilScene::setEnebleButton(sharePopup_, "btnTxt", false, true);
}

void CameraManager::editBoxTextChanged(EditBox* box, const std::string& text) {
    // In a box of several lines a single return is part of the text, so two in a row serve as the
    // sign that the player has finished.
    if (text.find("\n\n") == std::string::npos) return;
    editBoxReturn(box);
    box->closeKeyboard();
}

void CameraManager::editBoxReturn(EditBox* box) {
    // Once the share popup has gone there is nothing to update, and the message keeps its last
    // value.
    if (!sharePopup_) return;
    message_ = box->getText();
    if (auto* veil = find<Widget>(sharePopup_, "btnFilter")) {
        veil->setVisible(false);
        veil->setEnabled(false);
    }
    UtilScene::setEnebleButton(sharePopup_, "btnTxt", true, true);
    box->setText(message_);
    box->setEnabled(false);
    addPostMessageText(find<ScrollView>(sharePopup_, "scrollView"), Colors::kInk);
}

// Shows the photo once more and asks before posting. This popup has no closedCallback, so closing
// it leaves the share popup open and the flow running.
void CameraManager::showPostComfirm(PostType type) {
    PopupNode* popup = openWithPhoto("SnsConfirmNode", "Scene/Home/SnsConfirmNode.csb", "", "");
    addPostMessageText(find<ScrollView>(popup, "scrollView"), kWhite);
    // The type's number picks the question, so the array and PostType must change together; at()
    // throws if the type has no entry.
    UtilScene::setText(popup, "txtSnsTitle", kPostQuestions.at(static_cast<std::size_t>(type)));
    // LINE is sent the picture without the message, so a fixed text replaces the preview.
    const bool pictureOnly = type == PostType::Line;
    UtilScene::setVisibleNode(popup, "scrollView", !pictureOnly);
    UtilScene::setVisibleNode(popup, "txtLine", pictureOnly);
    const auto send = whileAlive(this, [this, popup, type] {
        post(type);
        popup->closePopup();
    });
    bindButton(popup, "btnOk", send, {.sound = Sound::SE_TOUCH});
}

void CameraManager::post(PostType type) {
    switch (type) {
        case PostType::Line: return LineInterface::postImg(imagePath_);
        case PostType::Twitter: return ::Share::Twitter::requestPostImage(message_, imagePath_);
        case PostType::Facebook:
            // The answer may come after the manager has gone, so the handler is tied to the scene
            // and schedules the popup there.
            FacebookInterface::getInstance()->completeCallback = whileAlive(scene_.get(), [scene = scene_](int) {
                scene->scheduleOnce("showMessagePopup", 0.1f, [] { tell(FINISH_FACEBOOK); });
            });
            return FacebookInterface::getInstance()->sendMessageWithImage(imagePath_, message_);
    }
}

void CameraManager::saveToAlbum() {
    auto* album = PhotoInterface::getInstance();
    // Captures nothing, and can therefore report the result whether or not the manager still
    // exists.
    album->completeCallback = [](int result) {
        tell(result == PhotoInterface::kSaved ? FINISH_SAVE_SUCCESS : FINISH_SAVE_FAILD);
    };
    album->saveImageToPhotosAlbum(imagePath_);
}

}  // namespace Scenes
