/*
 * Plays stories in the running game and checks how they advance, skip, show their effects and
 * cast, and return to the screen they were opened from. Most tests write rows of their own into
 * the master tables with addRow; then open hands the story's id and its return screen to StoryApi
 * and switches to the story scene. From there the Driver's taps move the story on, while the tests
 * read the node tree or the requests that the local server has recorded.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "data/UserData.h"
#include "data/master/MStoryScript.h"
#include "data/player/TStory.h"
#include "driver/Driver.h"
#include "engine/scene/Director.h"
#include "framework/base/ScreenTable.h"
#include "framework/figure/StandCharaNode.h"
#include "net/StoryApi.h"
#include "scenes/StepGaps.h"
#include "server/LocalServer.h"

namespace {

using namespace Scenes;
using namespace DataBase;
using Network::StoryApi;

class StoryTest : public testing::Test {
protected:
    static constexpr Id kMadeUp = 9000;

    /// Adds a row to a short story of the test's own.
    template <class Change>
    void addRow(const std::string& message, Change change) {
        MStory story;
        story.story_id = kMadeUp;
        story.story_type = StoryType::Short;
        // The story's record is written again with each row, under the same id, so a test needs no
        // separate step to create it.
        MStoryDao::getInstance()->updateEntity(story);
        MStoryScript row;
        // Ids rise by one from 900001 in the order of the calls, and the tests count on the rows
        // being played in that order.
        row.story_script_id = ++lastRow_;
        row.story_id = kMadeUp;
        row.message = message;
        row.bg_id = 1;
        // The change runs after the defaults, so it can override any of them, even the story that
        // the row belongs to.
        change(row);
        MStoryScriptShortDao::getInstance()->updateEntity(row);
    }

    /// The screens that a story returns to are bare here, so that they neither greet nor ask the server.
    void open(Id story, StoryApi::SceneType from = StoryApi::SceneType::Home) {
        for (const SceneId id : {SceneId::HOME, SceneId::CAT_DETAIL}) {
            ScreenTable::getInstance()->scenes[id] = [] { return create<BaseScene>(); };
        }
        // The switch below passes only the scene's id, so the story and its return screen have to
        // be in StoryApi before it.
        StoryApi::getInstance()->setStoryId(story);
        StoryApi::getInstance()->setSendToScene(from);
        UtilScene::getInstance()->replaceScene(SceneId::STORY, false);
    }

    /// Waits out any effect.
    void press(const char* button) {
        game.wait(2);
        game.tap(button);
    }

    auto reports() {
        // This counts over everything still recorded, so the number adds up from story to story
        // until clearRequests is called.
        const auto requests = game.server().requests();
        return std::count_if(requests.begin(), requests.end(),
                             [](const auto& request) { return request.endpoint == "story/check"; });
    }

    // The slot is found first because each of the three holds an imgBody, and a search of the
    // whole scene could not tell them apart.
    Node* part(const char* slot, const char* name) { return find(find(&game.scene(), slot), name); }

    drive::Driver game{{.player = drive::Player::Returning}};

private:
    Id lastRow_ = 900000;
};

TEST_F(StoryTest, ReportsOnlyTheFirstReadingAndNeverAShortStory) {
    game.server().arrange("story 102");
    TStory unread;
    unread.story_id = 102;
    unread.is_new = 1;
    TStoryDao::getInstance()->updateEntity(unread);

    // The count is cumulative: the first pass through 102 brings it to 1, and staying at 1 shows
    // that neither the second pass nor 111 added a report.
    for (const Id story : {102, 102, 111}) {
        open(story, StoryApi::SceneType::CatDetail);
        press("btnSkip");
        game.untilScene(SceneId::CAT_DETAIL);
        EXPECT_EQ(reports(), 1) << story;
    }
}

TEST_F(StoryTest, AStoryWithoutRowsLeavesByItself) {
    // The row is moved to story 9001, so story 9000 has a record but no rows.
    addRow("", [](MStoryScript& row) { row.story_id = kMadeUp + 1; });
    open(kMadeUp);
    game.untilScene(SceneId::HOME);
}

TEST_F(StoryTest, SkipsFromStillToStill) {
    // A skip stops at the next row with a still other than 0 and other than the current one. From
    // row 0 that is row 2; from there it passes row 3 (no still) and row 4 (the same still) and
    // stops at row 5. Row 6 repeats still 2, so the third skip ends the story.
    const int stills[] = {0, 0, 1, 0, 1, 2, 2};
    for (int i = 0; i < std::ssize(stills); ++i) {
        addRow(std::to_string(i), [&](MStoryScript& row) { row.still_id = stills[i]; });
    }
    open(kMadeUp);
    for (const char* line : {"2", "5"}) {
        press("btnSkip");
        game.expect("txtMsg", line);
    }
    press("btnSkip");
    game.untilScene(SceneId::HOME);
}

TEST_F(StoryTest, EveryEffectAndMotionLeadsToTheNextRowOnce) {
    constexpr int kRows = 9;
    for (int i = 0; i < kRows; ++i) {
        addRow(std::to_string(i), [i](MStoryScript& row) {
            row.in_effect_type = i;
            // The out-effects run 2, 3, 4, 0, 1, 2, 3, 4, 0, so each of the five follows at least
            // one in-effect, and the pairs differ from row to row.
            row.out_effect_type = (i + 2) % 5;
            row.left.char_id = 5;
            row.center.char_id = 8;
            row.right.img = "Img/Common/icon_paw.png";
            row.left.char_condition_type = row.center.char_condition_type = row.right.char_condition_type = i;
        });
    }
    open(kMadeUp);
    for (int i = 0; i < kRows; ++i) {
        // Each message is its row's index. An effect that moved on twice would skip a number, and
        // one that never finished would keep the old one.
        game.expect("txtMsg", std::to_string(i));
        press("btnAll");
    }
    game.untilScene(SceneId::HOME);
}

TEST_F(StoryTest, AnOutEffectBeginsByHidingTheFadeThatItsRowCameInWith) {
    addRow("0", [](MStoryScript& row) {
        row.in_effect_type = 1;
        row.out_effect_type = 3;
    });
    addRow("1", [](MStoryScript&) {});
    open(kMadeUp);
    game.expect("txtMsg", "0");
    game.wait(2);
    const Node* fade = find(&game.scene(), "fadeNode");
    // The fade has to be visible before the tap, or finding it hidden afterwards would prove
    // nothing.
    ASSERT_TRUE(fade && fade->isVisible());
    gaps::tapAndGoOn(game, "btnAll");
    game.frame();
    EXPECT_TRUE(find(&game.scene(), "effectNode")->isVisible());
    EXPECT_FALSE(fade->isVisible());
    game.expect("txtMsg", "1");
}

// Every in-effect leaves the effect node shown once it has begun, but particles, which hide it when they end; a row
// without one leaves it hidden.
TEST_F(StoryTest, AnInEffectLeavesTheEffectNodeShown) {
    // Shown and hidden take turns, so a row that merely kept the state of the row before it would
    // fail.
    const std::pair<int, bool> rows[] = {{1, true}, {6, false}, {5, true}, {0, false}, {3, true}};
    for (const auto& [effect, shown] : rows) {
        addRow(std::to_string(effect), [effect](MStoryScript& row) { row.in_effect_type = effect; });
    }
    open(kMadeUp);
    for (const auto& [effect, shown] : rows) {
        game.expect("txtMsg", std::to_string(effect));
        game.wait(3);
        EXPECT_EQ(find(&game.scene(), "effectNode")->isVisible(), shown) << effect;
        press("btnAll");
    }
}

TEST_F(StoryTest, FocusOrdersAndLightsTheCastAndIgnoresOtherNumbers) {
    addRow("", [](MStoryScript& row) {
        row.left.char_id = row.center.char_id = row.right.char_id = 1;
        // Only two of the five numbers name a slot. Those slots come to the front at 100 and 99,
        // and the centre, which is not named, stays at 0 and gray.
        row.focus_pos = "3,1,4,0,-1";
    });
    open(kMadeUp);
    game.untilScene(SceneId::STORY);
    for (const auto& [slot, z] : {std::pair{"nodeCharaL", 100}, {"nodeCharaR", 99}, {"nodeCharaC", 0}}) {
        EXPECT_EQ(find(&game.scene(), slot)->getLocalZOrder(), z) << slot;
        EXPECT_EQ(part(slot, "imgBody")->getColor(), z > 0 ? kWhite : StandCharaNode::kGray) << slot;
    }
}

// The end of a story read for the first time: while its reading is reported and while the screen switches back, the
// back key, a tap on the page and a trip to the background neither report it twice nor keep it from returning.
TEST_F(StoryTest, EndsOnceWhateverComesWhileItsReadingIsReported) {
    game.server().arrange("story 102");
    const std::pair<const char*, bool (*)()> moments[] = {
        {"while its reading is reported", [] { return UtilScene::isLoadingAnim(); }},
        {"while it switches back", [] { return Director::getInstance()->isInTransition(); }},
    };
    for (const auto& [moment, isIn] : moments) {
        for (const gaps::Disturbance& disturbance : gaps::kDisturbances) {
            SCOPED_TRACE(fmt::format("{} {}", disturbance.name, moment));
            game.server().clearRequests();
            TStory unread;
            unread.story_id = 102;
            unread.is_new = 1;
            // The row is marked unread again for every case, since the case before has already
            // read the story to its end.
            TStoryDao::getInstance()->updateEntity(unread);
            open(102, StoryApi::SceneType::CatDetail);
            game.wait(2);
            // The page's position is taken while the story is still at rest, because the
            // disturbance comes when the story is already ending.
            const Vec2 page = game.until("btnAll")->getWorldBox().center();
            game.until("btnSkip");
            const Vec2 skip = *drive::aimAt("btnSkip").point;
            // The tap is sent as raw touches with a single frame between them, so the wait for the
            // moment starts right at the release.
            drive::events().touchBegan(0, skip);
            game.frame();
            drive::events().touchEnded(0, skip);
            ASSERT_TRUE(game.runUntil(isIn));
            disturbance.apply(game, page);
            game.untilScene(SceneId::CAT_DETAIL);
            // The extra wait gives a late second report or scene switch time to show up before the
            // checks.
            game.wait(2);
            EXPECT_EQ(UtilScene::getInstance()->getNowSceneId(), SceneId::CAT_DETAIL);
            EXPECT_FALSE(UtilScene::isLoadingAnim());
            EXPECT_EQ(reports(), 1);
        }
    }
}

}  // namespace
