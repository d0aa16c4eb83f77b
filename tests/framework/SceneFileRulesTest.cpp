// What the code asks of every scene file, checked over all the files that the game ships.

#include <filesystem>
#include <functional>

#include "engine/AssetStage.h"
#include "framework/base/ButtonTouchHandler.h"
#include "framework/base/UtilScene.h"
#include "framework/base/Widgets.h"

namespace Scenes {
namespace {

namespace fs = std::filesystem;

class SceneFileRules : public AssetStage {
protected:
    /// Each built scene file, styled as the game loads it, with its path.
    template <class Check>
    void forEachFile(Check check) {
        for (const auto& entry : fs::recursive_directory_iterator("all/res/Scene")) {
            const std::string path = entry.path().lexically_relative("all/res");
            if (!path.ends_with(".csb")) continue;
            if (FileUtils::getInstance()->read(path).value_or("").find("<styles>") != std::string::npos) continue;
            if (const RefPtr<Node> root = UtilScene::loadCSB(path)) check(path, *root);
        }
    }

    static void walk(const Node& node, const std::function<void(const Node&)>& visit) {
        visit(node);
        for (const auto& child : node.getChildren()) walk(*child, visit);
    }
};

// A tap bounces a button back to scale 1, and its tag is saved while it holds the lock.
TEST_F(SceneFileRules, ButtonsStandAtScaleOneAndNeverCarryTheLockTag) {
    int buttons = 0;
    forEachFile([&](const std::string& path, const Node& root) {
        walk(root, [&](const Node& node) {
            if (!dynamic_cast<const Button*>(&node)) return;
            ++buttons;
            EXPECT_EQ(std::pair(node.getScaleX(), node.getScaleY()), std::pair(1.0f, 1.0f))
                << path << ": " << node.getName();
            EXPECT_NE(node.getTag(), kLockTag) << path << ": " << node.getName();
        });
    });
    EXPECT_GT(buttons, 100);
}

// The background button is raised above the popup while it moves, which only works among siblings.
TEST_F(SceneFileRules, ThePopupBackgroundLiesBesideThePopup) {
    int popups = 0;
    forEachFile([&](const std::string& path, const Node& root) {
        const Node* background = UtilScene::getChildByName(&root, "btnBk");
        const Node* popup = UtilScene::getChildByName(&root, "nodePopup");
        if (!background || !popup) return;
        ++popups;
        EXPECT_EQ(background->getParent(), popup->getParent()) << path;
    });
    EXPECT_GE(popups, 2);
}

// The picked row is counted as the third of five from the top.
TEST_F(SceneFileRules, TheDrumRollIsFiveRowsHigh) {
    const RefPtr<Node> root = UtilScene::loadCSB("Scene/Common/DrumrollNode.csb");
    ASSERT_TRUE(root);
    const Node* list = UtilScene::getChildByName(root, "listView");
    const Node* row = UtilScene::getChildByName(root, "imgSelected");
    ASSERT_TRUE(list && row);
    EXPECT_EQ(list->getContentSize().height, 5 * row->getContentSize().height);
    EXPECT_EQ(list->getContentSize().width, row->getContentSize().width);
}

// A story's fade-out rests on "idle" until the next row or the next screen comes, and so leaves the screen covered in
// the fade's own colour.
TEST_F(SceneFileRules, TheStorysFadeRestsCoveredAfterAFadeOut) {
    constexpr const char* kFade = "Scene/Story/Effect/FadeNode.csb";
    for (const auto& [fadeOut, colour] : {std::pair{"fadeOutBlack", kBlack}, {"fadeOutWhite", kWhite}}) {
        SCOPED_TRACE(fadeOut);
        Node* fade = UtilScene::loadCSB(kFade);
        ASSERT_TRUE(fade);
        scene->addChild(fade);
        playThen(
            fade, kFade, fadeOut, [fade] { UtilScene::playAnimationName(fade, kFade, "idle", false); }, kHalfSpeed);
        run(2);
        const Node* veil = UtilScene::getChildByName(fade, "veil");
        ASSERT_TRUE(veil);
        EXPECT_EQ(veil->getOpacity(), 255);
        EXPECT_EQ(veil->getColor(), colour);
    }
    EXPECT_EQ(complaints, "");
}

}  // namespace
}  // namespace Scenes
