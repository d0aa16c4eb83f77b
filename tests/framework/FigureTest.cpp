/*
 * Checks the standing figure and the cut-in layer inside a running game with a returning player.
 * Figures are judged by their model and by the marks on screen, cut-ins by which of their nodes
 * were filled, by their taps and by how often the end callback runs. The last test moves the game
 * clock to the edges of each time of day.
 */
#include <gtest/gtest.h>

#include "data/UserData.h"
#include "driver/Driver.h"
#include "framework/figure/CutinLayer.h"
#include "framework/figure/StandCharaNode.h"
#include "util/UtilTool.h"

namespace {

using namespace Scenes;
using DataBase::CutInType;
using DataBase::TimeType;

class FigureTest : public testing::Test {
protected:
    drive::Driver game{{.player = drive::Player::Returning}};
};

TEST_F(FigureTest, FallsBackFromMissingPicturesAndKeepsEachMarkOnce) {
    StandCharaNode* figure = addToScene(StandCharaNode::createNode());
    // Clothes 99 do not exist for this character, so the model ends up with 21 instead.
    figure->setup(2, 99, CharaMode::Full);
    EXPECT_EQ(figure->getModel()->clothesId, 21);

    figure->setExpression(5);
    EXPECT_EQ(figure->getModel()->expressionId, 5);
    // An unknown expression goes back to 0 and does not keep the 5 set before.
    figure->setExpression(42);
    EXPECT_EQ(figure->getModel()->expressionId, 0);

    // Mark 2 is listed twice but kept once, so a single removal is enough to make "shy" vanish
    // while "sweat" stays. Setting emotion 0 later clears what is left.
    figure->setEmotions("2,1,2,7");
    figure->removeEmotion(2);
    game.expect("sweat");
    game.expectNo("shy");
    figure->setPosition({667, 40});
    game.shot("figure");
    figure->setEmotion(0);
    game.expectNo("sweat");
}

TEST_F(FigureTest, ACutinShowsItsCastAndEndsOnceAfterItHasOpened) {
    struct Case {
        Id cat;
        CutInType type;
        bool figure, animatedCat;
    };
    for (const Case& each : {Case{1, CutInType::Visit, true, true},
                             {2, CutInType::Order, false, true},
                             {7, CutInType::Quest, true, true},
                             {3, CutInType::FirstVisit, false, true},
                             {42, CutInType::Visit, false, false}}) {
        SCOPED_TRACE(each.cat);
        int ends = 0;
        // The strong reference keeps the layer alive after it has left the scene, until this pass
        // ends.
        const RefPtr<CutinLayer> cutin = addToScene(CutinLayer::createLayer());
        cutin->setName("CutinLayer");
        cutin->onCutinEnd = [&] { ++ends; };
        cutin->setup(each.cat, each.type);
        const auto holds = [&](const char* name) { return find(cutin, name)->getChildrenCount() > 0; };
        EXPECT_EQ(holds("nodeHuman"), each.figure);
        // A cat beside a figure goes into `nodeCat`, a cat alone into `nodeOnlyCat`. Cat 42 fills
        // neither.
        EXPECT_EQ(holds(each.figure ? "nodeCat" : "nodeOnlyCat"), each.animatedCat);

        // This tap comes while the cut-in is still opening and must not end it. Later the next
        // button does not close it either, and only the tap beside the button does.
        game.tap(Vec2{667, 400});
        game.wait(2);
        game.shot(fmt::format("cutin-{}-{}", static_cast<int>(each.type), each.cat));
        EXPECT_EQ(ends, 0);
        game.tap("CutinLayer/btnNext");
        game.wait(1);
        game.expect("CutinLayer");
        game.tap(Vec2{667, 400});
        game.expectNo("CutinLayer");
        EXPECT_EQ(ends, 1);
    }
}

TEST_F(FigureTest, ACutinGreetsThePlayerByNameAndAnEventsLeadsToItsErrands) {
    CutinLayer* visit = addToScene(CutinLayer::createLayer());
    visit->setup(Id{101});
    game.expect("txtMsg", CommonData::UserData::getInstance()->getUserName() + "、来たよー！");
    // The first cut-in is ended before the second is added, so that the button tapped below
    // belongs to the event's.
    visit->endCutin();

    CutinLayer* event = addToScene(CutinLayer::createLayer());
    event->setName("CutinLayer");
    event->onCutinEnd = [] { ADD_FAILURE() << "the next button leaves without closing"; };
    event->setup(1, CutInType::Event);
    game.tap("CutinLayer/btnNext");
    game.untilScene(SceneId::QUEST_EVENT);
}

TEST_F(FigureTest, CutinsGoByTheTimeOfDay) {
    using Util::UtilTool;
    for (const auto& [time, type] : {std::pair{"15:59:59", TimeType::Noon},
                                     {"16:00:00", TimeType::Evening},
                                     {"18:59:59", TimeType::Evening},
                                     {"19:00:00", TimeType::Night},
                                     {"5:59:59", TimeType::Night},
                                     {"6:00:00", TimeType::Noon}}) {
        constexpr int kDay = 24 * 60 * 60;
        // The game can only skip forward, so a time earlier in the day is reached on the next one.
        // From 19:00:00 to 5:59:59 the difference is -46801 seconds, and adding a day gives 39599.
        game.skip((UtilTool::convertUnixTimehhmmss(time) - UtilTool::getTimestampSeconds() + kDay) % kDay);
        EXPECT_EQ(CutinModel::currentTimeType(), type) << time;
    }
}

}  // namespace
