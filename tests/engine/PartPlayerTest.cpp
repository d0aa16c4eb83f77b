/*
 * Tests the player of jointed puppets on one small file that each test writes and loads afresh.
 * Some tests ask for the state of a part at a given frame, others let time run and compare the
 * string that the event and end callbacks build up, and others look at the vertices drawn.
 * Callbacks that pause, replay or remove the player from inside are covered too, as are files with
 * mistakes and a file that does not exist.
 */
#include "engine/parts/PartPlayer.h"

#include "engine/AssetStage.h"
#include "engine/graphics/Renderer.h"

namespace engine {
namespace {

// The repeated elements take one of the texts in braces per copy, so the two events are "half" at
// frame 30 and "start" at frame 0, declared out of order on purpose of the tests below. The nudge
// clip moves the body by its parameter within ten frames, and the head follows as its child.
constexpr auto kPuppet = R"(<parts>
  <cell name="{open|shut}" repeat="2" size="20 10" pivot="5 0"/>
  <part name="body" at="100 0" size="40 40">
    <part name="head" cell="open" at="0 30" z="-1"/>
  </part>
  <style name="nudge" is="clip" _by="0"><track part="body" dx="0:0 10:{by}" ease="linear"/></style>
  <anim name="move" length="60">
    <nudge by="10"/><nudge by="4" delay="20"/>
    <track part="body" rotate="40:0 50:90" opacity="30:128"/>
    <track part="head" every="20" cell="0:open 15:shut"/>
    <event delay="{30|0}" repeat="2" text="{half|start}"/>
  </anim>
  <anim name="rest" length="60" blend="10"/>
</parts>)";

class PartPlayers : public AssetStage {
protected:
    // The scene owns the player; the pointer holds only while it stays there. Callbacks write to
    // heard, each entry followed by a space.
    PartPlayer* show() {
        write("puppet.ssbp", kPuppet);
        auto* player = add<PartPlayer>(PartFile::load("puppet.ssbp"));
        player->userDataCallback = [this](auto*, const PartEvent* event) { heard += event->text + " "; };
        player->playEndCallback = [this](auto*) { heard += "end "; };
        return player;
    }

    // Visits the player with a fresh renderer, so the list holds this player's vertices alone and
    // no time passes.
    static DrawList drawn(PartPlayer* player) {
        Renderer renderer({1334, 750});
        player->visit(renderer, {});
        return renderer.getDrawList();
    }

    std::string heard;
};

TEST_F(PartPlayers, TracksAddUpRepeatAndCarryTheChildren) {
    struct Case {
        float frame;
        Vec2 at;
        const char* cell;
        int opacity;
    };
    PartPlayer* player = show();
    player->play("move");
    // At frame 25 the first nudge has given 10 and the second, begun at 20, half of its 4: 100 +
    // 12. At 55 the body stands at 114 and has turned by 90 degrees, which swings the head from 30
    // above it to 30 beside it. Its cells cycle every 20 frames, so 19 and 55 both show "shut".
    // The body's opacity of 128 counts from its key at 30 and passes to the head.
    for (const Case& expected :
         {Case{0, {100, 30}, "open", 255}, Case{5, {105, 30}, "open", 255}, Case{19, {110, 30}, "shut", 255},
          Case{25, {112, 30}, "open", 255}, Case{55, {144, 0}, "shut", 128}}) {
        SCOPED_TRACE(expected.frame);
        const auto head = player->getPartState("head", expected.frame).value();
        EXPECT_LT(head.transform.apply(Vec2()).distance(expected.at), 0.01);
        EXPECT_EQ(head.cell, expected.cell);
        EXPECT_EQ(head.tint.a, expected.opacity);
    }
}

TEST_F(PartPlayers, CountsPassesWhileHiddenAndNeverEndsAnEndlessOne) {
    PartPlayer* player = show();
    player->setVisible(false);
    player->play("move", 2);
    run(5);
    EXPECT_EQ(std::exchange(heard, ""), "start half start half end ");
    // The last pass rests on its final frame instead of wrapping to 0, which is also why no third
    // "start" is heard.
    EXPECT_EQ(player->getFrame(), 60);

    // Starting at 10 skips the event at 0. The run then crosses 30, 60, 90 and 120, where 60 and
    // 120 are the starts of new passes.
    player->play("move", PartPlayer::kForever, 10);
    run(2);
    EXPECT_EQ(heard, "half start half start ");
}

TEST_F(PartPlayers, APauseAtAnEventHoldsThatFrameAndDoesNotRepeatTheEvent) {
    PartPlayer* player = show();
    player->userDataCallback = [this](PartPlayer* self, const PartEvent* event) {
        heard += event->text + " ";
        self->animePause();
    };
    // Starts just past frame 0, so "start" stays silent and the first event is the one at 30. The
    // frame must be exactly that of the event, not wherever the time step ended.
    player->play("move", 1, 0.5f);
    run(2);
    EXPECT_EQ(player->getFrame(), 30);
    player->animeResume();
    run(2);
    EXPECT_EQ(heard, "half end ");
}

TEST_F(PartPlayers, ACallbackMayPlayOnOrRemoveThePlayer) {
    const WeakRef<PartPlayer> player = show();
    player->playEndCallback = [](PartPlayer* self) {
        self->playEndCallback = nullptr;
        // Set before play(), since "move" has an event on its very first frame. That event removes
        // the player, and the weak reference then turns empty.
        self->userDataCallback = [](PartPlayer* again, auto*) { again->removeFromParent(); };
        self->play("move", 1);
    };
    player->play("rest", 1);
    run(1.1f);
    EXPECT_FALSE(player);
}

TEST_F(PartPlayers, MeltsIntoAnAnimationThatBlends) {
    PartPlayer* player = show();
    // At frame 35 both nudges are complete, so the body is at 114. "rest" has no tracks and blends
    // over 10 frames: after 5 the body is halfway back, at 107, and after 10 at 100.
    player->play("move", 1, 35);
    player->play("rest");
    for (const float x : {114.f, 107.f, 100.f}) {
        EXPECT_NEAR(player->getPartState("body")->transform.tx, x, 0.01);
        run(5 * kFrame);
    }
}

TEST_F(PartPlayers, DrawsItsOwnPicturesByDepthAndShrinksThemToTheirCells) {
    PartPlayer* player = show();
    PartPlayer* other = show();
    const auto large = makeRef<Texture>(Size(40, 20));
    const auto small = makeRef<Texture>(Size(2, 2));
    // A picture can be given to a cell or to a part by name.
    player->changeTexture("open", large);
    player->changeTexture("body", small);
    player->play("rest");
    other->play("rest");

    const DrawList list = drawn(player);
    // Two quads of four vertices. The head comes first for its z of -1, and its 40 by 20 picture
    // shrinks to the 20 by 10 cell, whose pivot puts the left edge at 95. The body has no cell, so
    // its 2 by 2 picture keeps its size, centred on (100, 0).
    ASSERT_EQ(list.vertices.size(), 8u);
    EXPECT_EQ(list.vertices[0].position, Vec2(95, 30));
    EXPECT_EQ(list.vertices[3].position, Vec2(115, 40));
    EXPECT_EQ(list.vertices[4].position, Vec2(99, -1));
    EXPECT_TRUE(drawn(other).vertices.empty());

    player->setFlippedX(true);
    player->setPositionX(200);
    // Mirrored about the player's own origin, the corner at 95 lands at 200 - 95 = 105.
    EXPECT_EQ(drawn(player).vertices.at(0).position, Vec2(105, 30));
    // Hiding the body hides the head as well, being its child.
    player->setPartVisible("body", false);
    EXPECT_TRUE(drawn(player).vertices.empty());
}

TEST_F(PartPlayers, AMalformedFileIsNullAndItsMessageNamesTheLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"<part", ""},
        {"<limb/>", "unknown element"},
        {"<part name='a'/>", "is taken"},
        {"<part scael='2'/>", "is unknown"},
        {"<part cell='nose'/>", "is not a cell"},
        {"<include file='bad.ssbp'/>", "leads back"},
        {"<anim name='x' length='0'/>", "less than a frame"},
        {"<anim name='x' length='9'><event delay='10'/></anim>", "outside"},
        {"<anim name='x' length='9'><track part='b' dx='1'/></anim>", "is not a part"},
        {"<anim name='x' length='9'><track part='a' dx=''/></anim>", "no keys"},
        {"<anim name='x' length='9'><track part='a' dx='5:0 2:1'/></anim>", "earlier"},
        {"<anim name='x' length='9'><track part='a' dx='5:0:wobbly'/></anim>", "easing"},
    };
    for (const auto& [mistake, message] : cases) {
        SCOPED_TRACE(mistake);
        complaints.clear();
        write("bad.ssbp", std::string("<parts><part name='a'/>\n") + mistake + "</parts>");
        EXPECT_FALSE(PartFile::load("bad.ssbp"));
        EXPECT_TRUE(complaints.starts_with("bad.ssbp:2: ")) << complaints;
        EXPECT_NE(complaints.find(message), std::string::npos) << complaints;
    }
}

TEST_F(PartPlayers, WithoutItsFileAPlayerOnlyComplains) {
    auto* player = add<PartPlayer>(PartFile::load("none.ssbp"));
    player->play("move");
    player->changeTexture("open", nullptr);
    player->setPartVisible("head", false);
    frame();
    EXPECT_TRUE(drawn(player).vertices.empty());
    EXPECT_EQ(complaints, "none.ssbp\nmove\nopen\nhead\n");
}

}  // namespace
}  // namespace engine
