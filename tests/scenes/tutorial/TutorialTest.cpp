/*
 * Drives the game from its title into the tutorial at a chosen checkpoint, then checks the
 * screens, the player tables and the requests that follow. The fixture's resumeAt starts that
 * flow: it prepares constants, answers and screens, gives the server the saved checkpoint, and
 * only then taps the start button. Tables and the screen registry are singletons shared with the
 * running game, so whatever a test changes there acts on the screens too. The talk node is tested
 * apart from that flow, with script rows of the test's own.
 */
#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <sstream>

#include "data/UserData.h"
#include "data/master/MCharacter.h"
#include "data/master/MConstant.h"
#include "data/master/MMission.h"
#include "data/master/MTutorialStory.h"
#include "data/player/TEquip.h"
#include "data/player/TItem.h"
#include "data/player/TMission.h"
#include "data/player/TPresent.h"
#include "driver/Driver.h"
#include "driver/Pupil.h"
#include "engine/services/FileUtils.h"
#include "framework/base/Owners.h"
#include "framework/base/ScreenTable.h"
#include "framework/base/Widgets.h"
#include "framework/popup/PopupNode.h"
#include "net/CatListApi.h"
#include "scenes/tutorial/Seeding.h"
#include "scenes/tutorial/TutorialManager.h"
#include "scenes/tutorial/TutorialTalkNode.h"
#include "server/LocalServer.h"

namespace {

using namespace Scenes;
using namespace DataBase;

int checkPoint() { return CommonData::UserData::getInstance()->getTutorialCheckPoint(); }

Id constant(const char* key) { return MConstantDao::getInstance()->getInt64Value(key); }

class TutorialTest : public testing::Test {
protected:
    /// With another cat as the tutorial's, if one is given.
    void resumeAt(int saved, Id tutorialCat = 0) {
        // The driver stops at the title, and all the preparation below has to be done there: the
        // tap at the end is what sets the resumption off.
        game.until("TaptoStartNode");
        if (tutorialCat != 0) makeTutorialCat(tutorialCat);
        // Bare, so that what the tables hold there is the resumption's doing alone.
        for (const SceneId id : {SceneId::CAT_DETAIL, SceneId::ATELIER}) {
            // The registry holds a factory for each screen id. With these two replaced, untilScene
            // still sees the change of screen, but the new scene has no widgets to tap or expect.
            ScreenTable::getInstance()->scenes[id] = [] { return engine::create<BaseScene>(); };
        }
        game.server().arrange("tutorial " + std::to_string(saved));
        game.tap("btnStart");
    }

    /// Gives the tutorial another cat and that cat's first order: the constants, and the recorded answers that bring
    /// the cat, its order and the order's story.
    static void makeTutorialCat(Id cat) {
        // Both sets of ids are read before any constant changes. Read after setConstant, the old
        // cat would already be the new one and the replacements below would change nothing.
        const Fields from = fieldsOf(constant("tutorial.char_id"));
        const Fields to = fieldsOf(cat);
        const auto setConstant = [](const std::string& key, Id value) {
            MConstantDao::getInstance()->updateEntity(
                {.key = key, .type = ConstantType::Number, .value = std::to_string(value)});
        };
        setConstant("tutorial.char_id", cat);
        setConstant("tutorial.mission_id", to.at("mission_id"));
        const engine::FileUtils& files = *engine::FileUtils::getInstance();
        for (const char* answer : {"GardenFood", "Home2", "OrderClear", "Stroke1", "Stroke2"}) {
            const std::string path = fmt::format("Tutorial/{}.data", answer);
            std::string text = files.read(path).value();
            // Field name and number are matched together, so the same number under another field
            // stays. The word boundary keeps longer numbers whole: going from cat 1 to cat 2 turns
            // "char_id": 1 into "char_id": 2 but leaves "char_id": 12 alone. The pattern needs
            // exactly one space after the colon. If the new cat lacks a field that the old one
            // has, at() throws.
            for (const auto& [field, id] : from) {
                text = std::regex_replace(text, std::regex(fmt::format("\"{}\": {}\\b", field, id)),
                                          fmt::format("\"{}\": {}", field, to.at(field)));
            }
            // The changed copy goes to the writable directory under the same relative path.
            engine::FileUtils::write(files.getWritablePath() + "res/" + path, text);
        }
    }

    using Fields = std::map<std::string, Id>;

    /// The ids by which the recorded answers name the tutorial's cat and what comes with it.
    static Fields fieldsOf(Id cat) {
        const Id order = MCharacterMissionDao::getInstance()->selectById(cat, 1).mission_id;
        Fields fields{{"char_id", cat},
                      {"costume_id", MCharacterDao::getInstance()->selectById(cat).costume_id},
                      {"mission_id", order}};
        // Only a story among the order's rewards gives an object_id; with several, the last one
        // wins, and with none the key is absent.
        for (const MMissionReward& reward : MMissionRewardDao::getInstance()->selectByMissionId(order)) {
            if (reward.object_type == ObjectType::Story) fields["object_id"] = reward.object_id;
        }
        return fields;
    }

    // The framework builds a new fixture for each test, so each one starts a game of its own, held
    // at the title until resumeAt has prepared it.
    drive::Driver game{{.player = drive::Player::Returning, .stayOnTitle = true}};
};

TEST_F(TutorialTest, ResumesInTheGardenAtTheNextCheckpoint) {
    resumeAt(25);
    game.tap("btnAll");
    EXPECT_EQ(checkPoint(), 26);
    game.tap("sSCatNode1/btnClick");
    game.expect("bmlblOk", "にゃんプレをあげる");
}

TEST_F(TutorialTest, LeadsToTheGardenCatWhicheverCatItIs) {
    constexpr Id kCat = 2;
    const std::string gardenCat = fmt::format("sSCatNode{}", kCat);
    const auto touchable = [&] {
        // Looked up afresh on each call, so the answer is about the cat that stands in the garden
        // at that moment.
        return find<engine::Button>(find(&game.scene(), gardenCat), "btnClick")->isEnabled();
    };
    // takeTutorial needs a stream to write to; nothing here reads it back.
    std::ostringstream diary;

    resumeAt(8, kCat);
    drive::takeTutorial(game, drive::Pupil::Obedient, diary, 9);
    game.tap("btnAll");
    game.tap("btnAll");
    game.expect(gardenCat + "/tutorialCursolCat");
    EXPECT_TRUE(touchable());
    drive::takeTutorial(game, drive::Pupil::Obedient, diary, 12);
    // Cursor and button go together: both are there while the cat is the next step, and once the
    // tutorial has moved on the cursor is gone and the cat no longer takes touches.
    EXPECT_FALSE(probe(find(&game.scene(), gardenCat), "tutorialCursolCat"));
    EXPECT_FALSE(touchable());

    // On to the order. The steps between are skipped: the fixture leaves the cat's detail and the atelier bare, and
    // the errand's team list points at the first cat of all, which is locked here beside the one cat that can go.
    game.restart();
    // After the restart the other cat is named again, so that its constants and answers are in
    // place for this run too.
    resumeAt(25, kCat);
    drive::takeTutorial(game, drive::Pupil::Obedient, diary);
    game.expectRequest("tutorial/update", {{"tutorial", "-1"}});
}

TEST_F(TutorialTest, EachCheckpointLocksTheHeaderAndTheSideMenuBar) {
    resumeAt(25);
    game.tap("btnAll");
    TutorialManager::sceneLock(true);
    // The tap has brought 25 to 26, and this call brings it to 27 without playing the step
    // between.
    TutorialManager::getInstance()->nextTutorial();
    EXPECT_EQ(checkPoint(), 27);
    for (const char* button : {"btnUserInfo", "btnAnimation"}) {
        EXPECT_FALSE(find<engine::Button>(&game.scene(), button)->isEnabled()) << button;
    }
}

TEST_F(TutorialTest, ResumesAfterTheGachaWithItsPrizeInHand) {
    resumeAt(14);
    game.untilScene(SceneId::CAT_DETAIL);
    EXPECT_EQ(Network::CatListApi::getInstance()->getDetailType(), Network::CatListApi::DetailType::Equip);
    EXPECT_EQ(TEquipDao::getInstance()->selectById(1).equip_id, constant("tutorial.gacha.equip_id"));
}

TEST_F(TutorialTest, ResumesAfterTheErrandAndGivesExactlyWhatThePresentTakes) {
    resumeAt(22);
    game.untilScene(SceneId::ATELIER);
    Tutorial::registPresentMaterial();

    // The mission's condition_filter holds the id of the present that it asks for, which leads to
    // the materials and the cost.
    const Id present = MMissionDao::getInstance()->selectById(constant("tutorial.mission_id")).condition_filter;
    const auto materials = MPresentMaterialDao::getInstance()->selectByPresentId(present);
    // Without this an empty list would let the loop pass with nothing compared.
    ASSERT_FALSE(materials.empty());
    for (const auto& material : materials) {
        EXPECT_EQ(TItemDao::getInstance()->selectById(material.item_id).item_num, material.item_num);
    }
    EXPECT_EQ(TItemDao::getInstance()->selectFreeCoin().second.item_num,
              MPresentDao::getInstance()->selectById(present).cost);
}

TEST_F(TutorialTest, APopupLeavesOpenTheMenuThatLeadsOn) {
    resumeAt(11);
    game.tap("btnAll");
    game.wait(1);
    // Puts a popup over the open menu. Once it is dismissed, btnClothes must still be there to
    // tap, or the tutorial could not go on to the gacha.
    notice("にゃ");
    game.tap("=OK");
    game.tap("btnClothes");
    game.untilScene(SceneId::GACHA);
}

TEST_F(TutorialTest, TheLastTalkEndsItAndFetchesTheRestOfTheGame) {
    resumeAt(27);
    game.untilScene(SceneId::HOME);
    // Forgets the requests made on the way here, so that the login expected below can only be the
    // one that follows the last talk.
    game.server().clearRequests();
    for (const char* line : {"すっかり", "ミッション", "よろしく"}) {
        game.expect("txtMsg", line);
        game.tap("btnAll");
    }
    game.expectRequest("tutorial/update", {{"tutorial", "-1"}});
    game.expectRequest("auth/login");
    game.untilScene(SceneId::DOWNLOAD);
    game.untilScene(SceneId::HOME);
    game.expectRequest("home/index");
}

TEST(TutorialTalk, ShowsEachRowAsItSaysAndEndsOnce) {
    drive::Driver game({.player = drive::Player::Returning});
    constexpr int kPoint = 40;
    // A background id for which only a png is written below. The id after it, used by the last
    // row, gets no picture from this test.
    constexpr int kOnlyPng = 77;
    Id script = 9000;
    // The rows are taken by value because each is completed here: the checkpoint ties it to this
    // talk, and the script ids 9001 to 9003 put them in order.
    for (MTutorialStory row : {
             MTutorialStory{.name = "すず",
            .message = "##PLAYERS_NAME##と##PLAYERS_NAME##",
            .navi_position = 0,
            .bg_id = kOnlyPng},
             MTutorialStory{.navi_position = 2},
             MTutorialStory{.message = "おわり", .is_shield = true, .navi_position = 3, .bg_id = kOnlyPng + 1},
         }) {
        row.tutorial_point = kPoint;
        row.tutorial_story_script_id = ++script;
        MTutorialStoryDao::getInstance()->updateEntity(row);
    }
    const engine::FileUtils& files = *engine::FileUtils::getInstance();
    engine::FileUtils::write(files.getWritablePath() + fmt::format("res/Img/Story/Bg/{}.png", kOnlyPng),
                             files.read("Img/Splash/emblem.png").value());
    // Has to come before load(), which takes no argument and so learns from the checkpoint which
    // rows to show.
    CommonData::UserData::getInstance()->setTutorialCheckPoint(kPoint);

    int endings = 0;
    auto* talk = TutorialTalkNode::createNode();
    talk->talkEndedCallback = [&] { ++endings; };
    talk->load();
    game.scene().addChild(talk, ZOrder::kPopup);
    // The navigator's place is a share of the window's width: navi_position 2 gives 0.4 and 3
    // gives 0.7, while 0 shows no navigator.
    const auto naviAt = [&](float share) {
        game.expect("navi");
        EXPECT_FLOAT_EQ(find(talk, "navi")->getPositionX(), winSize().width * share);
    };

    const std::string& name = CommonData::UserData::getInstance()->getUserName();
    game.expect("txtMsg", name + "と" + name);
    game.expect("txtName", "すず");
    game.expectNo("navi");
    game.expect("BgNode");
    game.expectNo("effectNode");

    // No line: the frame goes, and the name plate stays as it was.
    game.tap("btnAll");
    game.expectNo("imgFrame");
    game.expect("txtName", "すず");
    naviAt(0.4f);
    game.expectNo("BgNode");

    game.tap("btnAll");
    game.expect("txtMsg", "おわり");
    // A row with a line but no name takes the plate away, unlike the row before it, which had
    // neither and left the plate alone.
    game.expectNo("imgName");
    naviAt(0.7f);
    game.expect("effectNode");
    // The row does name a background, but one without a picture, so no node is made for it.
    game.expectNo("BgNode");

    game.tap("btnAll");
    EXPECT_EQ(endings, 1);
    // After the end the talk no longer takes a tap, so the driver throws and the callback is not
    // run a second time.
    EXPECT_THROW(game.tap("btnAll"), std::runtime_error);
    EXPECT_EQ(endings, 1);
}

}  // namespace
