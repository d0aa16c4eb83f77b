/*
 * Tests the loader that turns scene files into node trees and plays the timelines in them. Most
 * tests write a short file, load it through show() and compare boxes, texts or the complaint that
 * a mistake leaves behind. Loaded files are remembered by name, which matters to any test that
 * writes the same name twice. The timeline tests run a loaded timeline on a node and step it by
 * frames, also from callbacks that change the timeline or the tree.
 */
#include "engine/loader/SceneFile.h"

#include <filesystem>

#include "engine/AssetStage.h"
#include "engine/base/Log.h"
#include "engine/services/FileUtils.h"
#include "engine/ui/Widgets.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

class SceneFiles : public AssetStage {
protected:
    // Every call reuses the name a.csb, so without forgetSceneFiles() an earlier text could be
    // loaded again. A file with a mistake gives null, and the caller gets it as it is.
    Node* show(std::string_view text) {
        write("a.csb", text);
        forgetSceneFiles();
        Node* root = loadSceneFile("a.csb");
        scene->addChild(root);
        return root;
    }

    // Takes the timeline from the file that show() wrote last, so show() must come first. The
    // tracks find their nodes by name from the given node down, that node included.
    static Timeline* runOn(Node* node) {
        Timeline* timeline = loadTimeline("a.csb");
        node->runAction(timeline);
        return timeline;
    }
};

TEST_F(SceneFiles, EveryBuiltSceneFileLoadsWithAllItsPictures) {
    int loaded = 0;
    for (const auto& entry : fs::recursive_directory_iterator("all/res/Scene")) {
        const std::string path = entry.path().lexically_relative("all/res");
        if (!path.ends_with(".csb")) continue;
        // Files of styles are there to be used by others and are not loaded as scenes.
        if (FileUtils::getInstance()->read(path).value_or("").find("<styles>") != std::string::npos) continue;
        loaded += loadSceneFile(path) != nullptr;
        frame();
    }
    EXPECT_EQ(complaints, "");
    // Guards against passing on a folder without scenes.
    EXPECT_GT(loaded, 0);
}

TEST_F(SceneFiles, ElementsArePlacedByAnchorsPercentagesAndSteps) {
    const Node* root = show(R"(<node size="400 200">
        <layout name="centred" size="50% 100%-2*20"/>
        <layout name="corner" size="40 20" anchor="top-right"/>
        <image name="shaped" image="Img/Common/btn_arrow_left.png" w="30" x="100"/>
        <layout name="cell{i}" repeat="0..4" columns="2" size="10 10" at="5 195" step="25% -10"/>
        <scroll size="100 100" anchor="bottom-left" inner="100% 300"><layout name="head" size="100% 10" anchor="top"/></scroll>
    </node>)");
    ASSERT_TRUE(root) << complaints;
    // Elements sit by their centre unless an anchor says otherwise: "centred" is 200 by 160, so it
    // starts at (100, 20). "shaped" gets its height of 42 from the picture's proportions. With two
    // columns, cell3 is in column 1 of row 1, centred on (5 + 100, 195 - 10). The scroll view
    // shows the top 100 of its 300, so "head" ends at the upper edge.
    const std::pair<const char*, Rect> boxes[] = {
        {"centred", {{100, 20}, {200, 160}}}, {"corner", {{360, 180}, {40, 20}}}, {"shaped", {{85, 79}, {30, 42}}},
        {"cell3", {{100, 180}, {10, 10}}},    {"cell4", {{0, 170}, {10, 10}}},    {"head", {{0, 90}, {100, 10}}}};
    for (const auto& [name, box] : boxes) EXPECT_EQ(root->findByName(name)->getWorldBox(), box) << name;
}

TEST_F(SceneFiles, StylesAndIncludesLendDefaultsChildrenAndParameters) {
    write("shared.csb", R"(<styles><let unit="K"/>
        <style name="tag" is="layout" size="100 50" tags="bold" _price="0" _sale="">
            <label name="price" text="{price}{unit}"/><node name="sale" if="{sale}"/>
        </style></styles>)");
    write("part.csb", R"(<node size="10 10" _title="none"><text name="title@cWarn" text="{title}\n!"/></node>)");
    const Node* root = show(R"(<scene><use file="shared.csb"/><style name="wideTag" is="tag" w="300" price="9"/>
        <wideTag name="plain"/>
        <tag name="tag{i}@own" repeat="2" price="{10|20}" sale="{0|1}"/>
        <include name="part" file="part.csb" title="ねこ" h="30"><node name="extra"/></include>
    </scene>)");
    ASSERT_TRUE(root) << complaints;
    // The cast is to a reference, so a node that is no text widget throws instead of giving a null
    // pointer.
    const auto textOf = [root](const char* owner, const char* name) {
        return dynamic_cast<TextWidget&>(*root->findByName(owner)->findByName(name)).getString();
    };
    // The own width of 300 replaces that of the style, while the height of 50 comes through from
    // "tag". The tag "bold" joins the name because the element has none; "tag1@own" keeps its own.
    EXPECT_EQ(root->findByName("plain@bold")->getContentSize(), Size(300, 50));
    EXPECT_EQ(textOf("plain@bold", "price"), "9K");
    EXPECT_EQ(textOf("tag2@own", "price"), "20K");
    // A plain count numbers its copies from 1, so tag1 takes the first text of each choice, here a
    // sale of 0.
    EXPECT_FALSE(root->findByName("tag1@own")->findByName("sale"));
    EXPECT_TRUE(root->findByName("tag2@own")->findByName("sale"));
    // The file holds a backslash and an n, which the loader turns into a line break.
    EXPECT_EQ(textOf("part", "title@cWarn"), "ねこ\n!");
    // Children written inside the include go under the root of the included file, whose height is
    // overridden to 30.
    EXPECT_EQ(root->findByName("extra")->getParent()->getContentSize(), Size(10, 30));
}

TEST_F(SceneFiles, AMistakeGivesNullAndNamesItsLine) {
    // Each hint is a piece of the message expected. Nested repeats multiply, so 999 within 999
    // makes nearly a million nodes, and keys on equal frames count as not rising.
    const std::pair<const char*, const char*> mistakes[] = {
        {"<text></label>", "mismatch"},
        {"<buton/>", "<buton>"},
        {R"(<text colour="#000000"/>)", "colour"},
        {R"(<text color="#12345g"/>)", "not a colour"},
        {R"(<node x="1+"/>)", "not a number"},
        {R"(<node x="nan"/>)", "too large"},
        {R"(<node at="1"/>)", "two numbers"},
        {R"(<node name="{who}"/>)", "{who}"},
        {R"(<node repeat="3" name="{a|b}"/>)", "fewer texts"},
        {R"(<node repeat="999"><node repeat="999"/></node>)", "too many"},
        {R"(<include file="a.csb"/>)", "itself"},
        {R"(<use file="absent.csb"/>)", "does not exist"},
        {R"(<timeline><track node="ghost" x="1"/></timeline>)", "ghost"},
        {R"(<timeline><track x="5:1 5:2"/></timeline>)", "rising"},
        {R"(<timeline><track x="0:1 5:2:wobble"/></timeline>)", "wobble"},
    };
    for (const auto& [mistake, hint] : mistakes) {
        complaints.clear();
        EXPECT_FALSE(show(std::string("<node>\n") + mistake + "\n</node>")) << mistake;
        EXPECT_TRUE(complaints.starts_with("a.csb:2: ")) << complaints;
        EXPECT_NE(complaints.find(hint), std::string::npos) << complaints;
    }
}

TEST_F(SceneFiles, AFileIsReadOnceButAMissingOneIsLookedForAgain) {
    // A failed load is not remembered, so the file is found once it exists. After a good load the
    // file is no longer needed.
    EXPECT_FALSE(loadSceneFile("late.csb"));
    write("late.csb", "<node/>");
    EXPECT_TRUE(loadSceneFile("late.csb"));
    fs::remove(folder + "/late.csb");
    EXPECT_TRUE(loadSceneFile("late.csb"));
}

// "open" has no length and ends with its last key, at frame 10. "close" lasts 20 although its keys
// end at 10.
constexpr auto kAnimated = R"(<node>
    <node name="frame"><text name="word@cBK" at="100 0"/></node>
    <timeline name="open"><track node="word" dx="0:0 10:50" visible="0:0 5:1"/></timeline>
    <timeline name="close" length="20"><track node="frame" scale="0:1 10:0:in"/></timeline>
</node>)";

TEST_F(SceneFiles, ATimelinePlaysItsRangesOnASubtreeAndCanPlayAgain) {
    Node* body = show(kAnimated)->findByName("frame");
    const Node* word = body->findByName("word@cBK");
    Timeline* timeline = runOn(body);
    int ends = 0;
    timeline->setLastFrameCallFunc([&] { ++ends; });
    timeline->setTimeSpeed(0.5f);
    timeline->play("open", false);
    // play() applies the first frame at once, before any time has passed.
    EXPECT_FALSE(word->isVisible());
    run(12 * kFrame);
    // Twelve frames at half speed are six, so the word has moved by 6/10 of 50, and its key at 5
    // has made it visible.
    EXPECT_NEAR(word->getPositionX(), 130, 0.01);
    EXPECT_TRUE(word->isVisible());
    run(8 * kFrame);
    EXPECT_EQ(ends, 1);
    run(1);
    EXPECT_EQ(word->getPositionX(), 150);
    EXPECT_EQ(body->getScale(), 1);

    timeline->play("close", true);
    run(50 * kFrame);
    EXPECT_EQ(ends, 2);
    // The speed still holds, so 50 frames are 25: one full pass of 20, then 5 more. Easing in
    // squares the progress, 1 - 0.5 * 0.5 = 0.75.
    EXPECT_NEAR(body->getScale(), 0.75, 0.001);
    timeline->gotoFrameAndPause(0);
    run(1);
    // Frame 0 lies in "open", where the word has not moved yet.
    EXPECT_EQ(word->getPositionX(), 100);
}

TEST_F(SceneFiles, ALastFrameCallbackMayReplayReplaceItselfOrRemoveItsNode) {
    const WeakRef<Node> root = show(kAnimated);
    Timeline* timeline = runOn(root);
    timeline->play("open", false);
    timeline->setLastFrameCallFunc([&] {
        // The first callback runs at frame 10, replaces itself, starts the 20 frames of "close"
        // and removes a node that "open" was moving. The second is therefore due at frame 30: the
        // root is still there after 29 and gone after 31.
        timeline->setLastFrameCallFunc([&] { root->removeFromParent(); });
        timeline->play("close", false);
        root->findByName("word@cBK")->removeFromParent();
    });
    run(29 * kFrame);
    EXPECT_TRUE(root);
    run(2 * kFrame);
    EXPECT_FALSE(root);
}

}  // namespace
}  // namespace engine
