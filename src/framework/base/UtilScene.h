#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "define/Types.h"
#include "engine/base/Singleton.h"
#include "engine/loader/Timeline.h"
#include "engine/ui/Widgets.h"
#include "framework/base/Owners.h"
#include "framework/base/SceneId.h"
#include "net/Types.h"

namespace Scenes {

class PopupNode;
class PopupWebLayer;

/// The layers of a running scene.
namespace ZOrder {
inline constexpr int kScreen = 0;
inline constexpr int kBars = 1;
inline constexpr int kMenuPopup = 99;
inline constexpr int kPopup = 100;
inline constexpr int kSystem = 103;
}  // namespace ZOrder

/// The house colours.
namespace Colors {
inline constexpr Color kInk{69, 48, 25};
inline constexpr Color kWarning{229, 59, 31};
inline constexpr Color kEmphasis{255, 214, 40};
inline constexpr Color kDisabled{105, 105, 105};
}  // namespace Colors

inline constexpr const char* kHouseFont = "res/Fonts/TT_Skip-B.ttf";

}  // namespace Scenes

namespace Util {

/// Switches scenes and holds the one-button lock; loads, styles and fills scene files; raises the system's popups.
///
/// Where an operation takes a root or a scene that is null, it means the running scene.
class UtilScene : public engine::Singleton<UtilScene> {
public:
    using Node = engine::Node;
    using Name = std::string_view;
    using Tags = std::vector<std::string>;

    /// Builds the scene, lets it send its first request and fades it in. `push` remembers the present scene for
    /// `backPreScene`; only `force` rebuilds the present scene.
    void replaceScene(SceneId id, bool push, bool force = false);
    void backPreScene();
    SceneId getNowSceneId() const { return nowId_; }
    SceneId getPrevSceneId() const { return prevId_; }
    /// The scene that the last switch built, which starts running a frame later.
    Scenes::BaseScene* getNowScene() const { return nowScene_; }
    static Scenes::BaseScene* getRunningScene();

    /// The saved tag of the button (or scene) that holds the lock; -1 when it is free or when the holder had no tag.
    int getBtnTag() const { return btnTag_; }
    void setBtnTag(int tag) { btnTag_ = tag; }
    /// Whether something holds the lock. A holder's saved tag may be -1 itself, so the tag cannot tell.
    bool isBtnHeld() const { return btnHeld_; }
    void setBtnHeld(bool held) { btnHeld_ = held; }
    /// Whether a finger is on the button that holds the lock. A lock left without one is freed.
    bool isBtnTag();

    static void addDefaultTapEffect(Node* scene);
    static void useDefaultTapEffect(bool use);
    static void releaseDefaultTapEffect(Node* scene);
    /// Whether an animation is on screen that the back key must not interrupt.
    static bool isAnimNode(Node* root = nullptr);

    /// These two give null for a null root.
    static Node* getChildByName(const Node* root, Name name) { return root ? root->findByName(name) : nullptr; }
    static Node* getChildByTag(const Node* root, int tag) { return root ? root->findByTag(tag) : nullptr; }

    /// Loads a scene file, names its root after the path and gives its widgets the house style.
    static Node* loadCSB(const std::string& path);
    /// Takes the "@tags" off the names of a subtree and styles its widgets by them.
    static void settingWidget(Node* node);
    static void setupCommonPropText(engine::Text* text, const Tags& tags = {});
    static void setupCommonPropButton(engine::Button* button, const Tags& tags = {});
    static void setupCommonPropScrollView(engine::ScrollView* view, const Tags& tags = {});

    // Each of these changes the named descendant, and does nothing when it is missing or of another kind.
    static void setVisibleNode(Node* parent, Name name, bool visible);
    static void setText(Node* parent, Name name, const std::string& text);
    static void setBMText(Node* parent, Name name, const std::string& text);
    static void setTextColor(Node* parent, Name name, engine::Color color);
    /// A picture is looked for in the loaded sheets and then as a file.
    static void setImg(Node* parent, Name name, const std::string& path);
    static bool setImg(Node* imageOrSprite, const std::string& path);
    static void setImgColor(Node* parent, Name name, engine::Color color);
    static void setTitleButton(Node* parent, Name name, const std::string& text);
    static void setBMTitleButton(Node* parent, Name buttonName, const std::string& text, Name labelName);
    static void setTexturesButton(Node* parent, Name name, const std::string& path, bool resize = false);
    /// Greys the pictures and labels of a subtree, or gives them their colours back.
    static void setButtonColor(Node* node, bool normal);
    static void setEnebleButton(Node* parent, Name name, bool enabled, bool tint);
    static void setButtonTextColor(Node* parent, Name name, engine::Color color);
    static void setContensSize(Node* parent, Name name, engine::Size size);
    static void setSwallowTouches(Node* parent, Name name, bool swallow);
    static void setZOrderNode(Node* parent, Name name, int z);
    static void addChildNode(Node* parent, Name name, Node* child);
    static void setPositionNodeAtoB(Node* parent, Name nameA, Name nameB);

    /// Both stop the node's actions first; a speed of 0 is the file's own. Null for a null node or a missing file.
    static engine::Timeline* playAnimationName(Node* node, const std::string& file, Name animation, bool loop,
                                               float speed = 0);
    static engine::Timeline* playAnimationFrame(Node* node, const std::string& file, int frame, bool loop,
                                                float speed = 0);

    /// OK leads back to the title.
    void showErrorPopup(const std::string& title, const std::string& text);
    void showErrorPopup(Network::ResultId result);
    /// OK leads to `next`. Empty texts stand for those of a failed request.
    void showErrorPopup(SceneId next, const std::string& title, const std::string& text);
    void showUpdatePopup();
    void showMaintenancePopup();
    Scenes::PopupNode* showMessagePopup(const std::string& title, const std::string& text);
    static Scenes::PopupNode* showEmphasisMessagePopup(const std::string& title, const std::string& text);
    static Scenes::PopupWebLayer* showWebPopup(const std::string& url);
    static constexpr const char* kErrorTitle = "通信エラー";

    /// Shows or removes the overlay that blocks the screen while a request runs.
    static void dispLoading(bool show, bool animationVisible = true);
    static bool isLoadingAnim();

    static bool isPopupNode(Node* root = nullptr) { return getTopPopupNode(root) != nullptr; }
    /// The popup added last, one that is closing included: until it has gone, the back key reaches no popup below it.
    static Scenes::PopupNode* getTopPopupNode(Node* root = nullptr);
    static bool isExistPopupNodeByName(Name name, Node* root = nullptr);

    /// A reward as the player reads it: "にぼし×3", "こばん1,200K".
    static std::string getDispItemNameNum(Define::ObjectType type, Id id, std::int64_t count, bool withName = true,
                                          bool withCount = true);

    /// `root`, or the running scene in place of null.
    static Node* orRunningScene(Node* root) { return root ? root : getRunningScene(); }

private:
    Scenes::BaseScene* nowOrRunningScene() const { return nowScene_ ? nowScene_.get() : getRunningScene(); }

    SceneId nowId_ = SceneId::START;
    SceneId prevId_ = SceneId::NONE;
    engine::WeakRef<Scenes::BaseScene> nowScene_;
    std::vector<SceneId> history_;
    int btnTag_ = Node::kNoTag;
    bool btnHeld_ = false;
};

}  // namespace Util

namespace Scenes {
using Util::UtilScene;
}
