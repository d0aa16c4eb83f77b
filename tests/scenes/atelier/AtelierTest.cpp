/*
 * Plays the atelier's cooking, present making and strengthening of clothes through a driver that
 * taps by path, with a local server answering. Many tests first write the state they need straight
 * into the device's tables, then open a popup and read its texts, its buttons or its model. Two
 * tests compare figures instead: what the game computes against what the server computes or
 * returns. The last test starts a new game for each case, disturbs it in the short moment between
 * a tap and the next step, and checks that the belongings are the same after a restart and a
 * login.
 */
#include <gtest/gtest.h>

#include "data/master/MConstant.h"
#include "data/player/TFood.h"
#include "data/player/TMission.h"
#include "driver/Driver.h"
#include "framework/Prelude.h"
#include "net/EquipReinforceApi.h"
#include "scenes/StepGaps.h"
#include "scenes/atelier/AtelierScene.h"
#include "scenes/atelier/FoodRecipeListNode.h"
#include "scenes/atelier/PowerUpManageNode.h"
#include "scenes/atelier/PresentRecipeListNode.h"
#include "scenes/atelier/Strengthening.h"
#include "server/Formulas.h"
#include "server/LocalServer.h"

namespace {

using namespace Scenes;
using namespace DataBase;

// Each test has its own driver with the returning player, whose pieces and items the numbers in
// the tests rely on. Grids run from the newest piece down, so thumbN is the piece with serial
// kCloak - N: thumb3 is 28.
class AtelierTest : public testing::Test {
protected:
    /// The newest piece, which heads every grid.
    static constexpr Id kCloak = 31;

    // Also sets the purse, since the coins are item 10001. updateUserData has to follow the write
    // so that UserData takes up the new count.
    static void setItem(Id itemId, int count) {
        TItemDao::getInstance()->updateEntity({.item_id = itemId, .item_num = count});
        UserData::getInstance()->updateUserData();
    }

    // Reads the whole row, lets the caller change it and writes it back, so the columns the caller
    // leaves alone keep their values.
    template <class Change>
    static void changePiece(Id serialId, Change change) {
        TEquip piece = TEquipDao::getInstance()->selectById(serialId);
        change(piece);
        TEquipDao::getInstance()->updateEntity(piece);
    }

    // Puts the popup straight onto the current scene, without a trip to the atelier, and returns
    // it so that a test can reach its model and view.
    template <class Popup>
    Popup* open() {
        return addToScene(Popup::createNode(), ZOrder::kMenuPopup);
    }

    void chooseTheCloak() {
        game.tap("BaseSelect/thumb0");
        game.tap("itemDetail/btnCommit");
    }

    /// Waits until the refusal has gone altogether, since no other can open before.
    void expectRefusal(std::string_view reason) {
        game.expect("txtContents", reason);
        game.tap("=OK");
        ASSERT_TRUE(game.runUntil([] { return !UtilScene::isExistPopupNodeByName("AlartPopup"); }));
    }

    // Waits for the button to appear first. The cast to a reference throws when the path names
    // something that is no widget, so a wrong path cannot pass for a disabled button.
    bool isEnabled(std::string_view button) { return dynamic_cast<Widget&>(*game.until(button)).isEnabled(); }

    drive::Driver game{{.player = drive::Player::Returning}};
};

TEST_F(AtelierTest, TheServerGivesWhatThePreviewPromised) {
    using enum IngredientsType;
    struct Case {
        Id base;
        IngredientsType type;
        Ingredients ingredients;
    };
    // Serials 2, 8, 14, 22 and 26 are of the five rarities. Later cases use up what earlier ones have strengthened.
    const Case cases[] = {
        {2, Material, {{101, 3}}}, {2, Material, {{5001, 3}, {5002, 1}}},
        {8, Equip, {{3}, {5}}},    {8, Equip, {{2}}},
        {14, Equip, {{8}, {15}}},  {14, Material, {{5003, 20}}},
        {22, Equip, {{14}}},       {26, Material, {{5002, 7}}},
        {26, Equip, {{22}, {27}}},
    };
    for (const auto& [serialId, type, ingredients] : cases) {
        // Read anew for each case, because serials such as 2 and 26 come up twice and the second
        // time start from what the first has made of them.
        const Atelier::EquipRecord base = Atelier::getEquipData(serialId);
        const TEquip promised = Atelier::calcProvisionalEquip(base, type, ingredients).tEquip;
        // The preview and the cost must be taken before the request goes out, as the answer
        // changes both the piece and the purse.
        const std::int64_t purse =
            UserData::getInstance()->getFreeCoin() - Atelier::getNeedMoney(base, type, ingredients);

        ValueVector entries;
        for (const auto& [id, count] : ingredients) {
            // Clothes are sent as bare serials, materials as pairs: {5001, 3} becomes item_id 5001
            // with item_num 3.
            entries.push_back(type == Equip ? Value(id) : Value(ValueMap{{"item_id", id}, {"item_num", count}}));
        }
        bool answered = false;
        auto* api = Network::EquipReinforceApi::getInstance();
        api->whenCompleted(&game.scene(), [&] { answered = true; });
        type == Equip ? api->sendApiUseEquip(serialId, entries) : api->sendApiUseMaterial(serialId, entries);
        // Stops the test when no answer comes, since the later cases build on this one.
        ASSERT_TRUE(game.runUntil([&] { return answered; })) << serialId;

        const TEquip given = Atelier::getEquipData(serialId).tEquip;
        EXPECT_EQ(std::tie(given.level, given.exp, given.atk), std::tie(promised.level, promised.exp, promised.atk));
        EXPECT_EQ(UserData::getInstance()->getFreeCoin(), purse) << serialId;
    }
}

// The game and the server work the figures out apart; they must agree to the last coin, in single precision.
TEST_F(AtelierTest, TheGameAndTheServerWorkOutTheSameFigures) {
    using enum IngredientsType;
    // A rarity for which the test writes no cost constant, as opposed to 9, whose constant is
    // rewritten for each row.
    constexpr std::int64_t kUnset = 8;
    constexpr int kMissing = -1;
    struct Cost {
        std::int64_t level;
        int hundredths;
        IngredientsType type;
        int count;
    };
    // 16'777'217 is the first whole number that single precision cannot hold, so a side that
    // worked in double precision would give itself away. The other large figures probe the
    // rounding in the same way.
    const Cost costs[] = {
        {3, 100, Equip, 4},          {7, 299, Material, 8},      {7, 50, Material, 5},
        {5, kMissing, Equip, 2},     {1'000'001, 700, Equip, 3}, {16'777'217, 100, Material, 1},
        {30, 1'250, Material, 9990},
    };
    for (const auto [level, hundredths, type, count] : costs) {
        Atelier::EquipRecord base;
        base.tEquip.level = level;
        base.mEquip.rarity = hundredths == kMissing ? kUnset : 9;
        if (hundredths != kMissing) {
            MConstantDao::getInstance()->updateEntity(
                {.key = "rarity9.upgrade.coin", .type = ConstantType::Number, .value = std::to_string(hundredths)});
        }
        // For clothes the number of entries counts, so 4 gives four blank entries; for materials a
        // single entry carries the count, so 8 gives one entry of 8.
        const Atelier::Ingredients ingredients =
            type == Equip ? Atelier::Ingredients(count) : Atelier::Ingredients{{.id = 101, .count = count}};
        // Where the constant is missing, the game must come to the same cost as the server does
        // with a factor of 1.
        EXPECT_EQ(Atelier::getNeedMoney(base, type, ingredients),
                  server::strengtheningCost(level, hundredths == kMissing ? 1 : hundredths, count, type == Equip))
            << level << " " << hundredths;
    }

    struct Attack {
        std::int64_t atk, level, maxLevel;
    };
    // Covers the first level, the last and some between, with attacks small enough to show
    // rounding down to a whole number and large enough to strain single precision.
    for (const auto [atk, level, maxLevel] : {Attack{100, 4, 10},
                                              {100, 1, 10},
                                              {100, 10, 10},
                                              {333, 7, 30},
                                              {9'999'999, 29, 30},
                                              {12'345'678, 13, 50},
                                              {7, 2, 3}}) {
        EXPECT_EQ(Atelier::attackAt(atk, level, maxLevel), server::attackAt(atk, level, maxLevel)) << atk;
    }
}

TEST_F(AtelierTest, ExperienceBeyond32BitsEndsAtTheLastLevel) {
    const auto [kind, piece, cat] =
        Atelier::calcProvisionalEquip(Atelier::getEquipData(kCloak), IngredientsType::Material, {{5003, 10'000'000}});
    // Ten million pieces at 400 experience each make 4'000'000'000, above the 2'147'483'647 that a
    // signed 32-bit number can hold. The experience is kept in full, while the level stops at 30,
    // where the attack is three times that of the kind.
    EXPECT_EQ(piece.exp, 4'000'000'000);
    EXPECT_EQ(piece.level, 30);
    EXPECT_EQ(piece.atk, 3 * kind.atk);
}

TEST_F(AtelierTest, RefusedClothesSayWhy) {
    // Three pieces below the cloak each get their own obstacle: 30 is at its last level, 29 is a
    // favourite, and 28 is worn by a cat that is away on an errand.
    changePiece(kCloak - 1, [](TEquip& piece) { piece.level = 30; });
    changePiece(kCloak - 2, [](TEquip& piece) { piece.favorite = 1; });
    TCharacter away = TCharacterDao::getInstance()->selectById(3);
    away.quest_id = 1;
    away.equip_body = kCloak - 3;
    TCharacterDao::getInstance()->updateEntity(away);

    open<PowerUpManageNode>();
    game.tap("BaseSelect/thumb3");
    // A piece at its last level cannot be chosen as the base, so it has no button here. It can
    // still be used up, as the tap on thumb1 further down shows.
    game.expectNo("BaseSelect/thumb1/btn");
    game.tap("itemDetail/btnCommit");
    expectRefusal("オツカイ中のため");

    chooseTheCloak();
    game.tap("btnUseEquip");
    game.tap("thumb2");
    expectRefusal("お気に入りのノラフクのため");
    game.tap("thumb3");
    expectRefusal("装備中のノラがいるため");
    auto& step = dynamic_cast<UseEquipSelectNode&>(*game.until("UseSelectEquip"));
    // Serials 5 to 13 go straight into the model as nine chosen pieces. The tap on thumb1 makes
    // ten, so thumb4 would be the eleventh and is refused, and the count stays at 10.
    for (Id serialId = 5; serialId < 14; ++serialId) step.getModel()->pushMaterialList(serialId);
    game.tap("thumb1");
    game.tap("thumb4");
    expectRefusal("10着までです。");
    game.expect("lblSelectCnt", "10 / 10着");

    // One coin short of the 500 that ten pieces cost, set before the confirmation opens and reads
    // the purse.
    setItem(10001, 499);
    game.tap("btnSelect");
    game.expect("lblNeedCoin", "500J");
    EXPECT_FALSE(isEnabled("Confirm/btnCommit"));
    EXPECT_EQ(dynamic_cast<Text&>(*game.until("lblHaveCoin")).getTextColor(), Colors::kWarning);
}

TEST_F(AtelierTest, ARefusalThatIsStillClosingKeepsAnotherAway) {
    for (const Id serialId : {kCloak - 1, kCloak - 2}) changePiece(serialId, [](TEquip& piece) { piece.favorite = 1; });
    open<PowerUpManageNode>();
    chooseTheCloak();
    game.tap("btnUseEquip");
    game.tap("thumb1");
    game.tap("=OK");
    // Follows the OK without the wait that expectRefusal makes, so it lands while the first
    // refusal is closing. It must neither open a second one nor leave one waiting to open.
    game.tap("thumb2");
    game.expectNo("AlartPopup");
}

// The refusals, the question and the result lie inside the strengthening popup, which the back key closes with them.
TEST_F(AtelierTest, TheBackKeyClosesTheStrengtheningWithWhatItShows) {
    changePiece(kCloak - 2, [](TEquip& piece) { piece.favorite = 1; });
    const std::vector<std::vector<std::string>> roads = {
        {"btnUseEquip", "thumb2", "AlartPopup"},
        {"btnUseEquip", "thumb1", "btnSelect", "btnUseMaterial", "PopupNode"},
        {"btnUseMaterial", "thumb0", "btnAdd", "btnSelect", "Confirm/btnCommit", "btnSkip", "CompletePopup"},
    };
    game.goTo(SceneId::ATELIER);
    for (const std::vector<std::string>& road : roads) {
        game.tap("btnPowerUp");
        chooseTheCloak();
        // The last entry of a road is what must show at its end, so it is left out of the taps:
        // the first road taps btnUseEquip and thumb2, then expects AlartPopup.
        for (std::size_t step = 0; step + 1 < road.size(); ++step) game.tap(road[step]);
        game.expect(road.back());
        // A single press has to close everything, the inner popup and the strengthening around it.
        game.back();
        game.expectNo("displayNode");
    }
}

TEST_F(AtelierTest, AnEleventhKindOfMaterialIsRefused) {
    open<PowerUpManageNode>();
    chooseTheCloak();
    game.tap("btnUseMaterial");
    auto& step = dynamic_cast<UseItemSelectNode&>(*game.until("MaterialSelectItem"));
    // Ten kinds go straight into the model, which fills the limit, so thumb0 is an eleventh.
    for (const Id itemId : {102, 103, 104, 201, 202, 203, 204, 205, 206, 207})
        step.getModel()->pushMaterialList(itemId);
    game.tap("thumb0");
    EXPECT_FALSE(isEnabled("btnAdd"));
    // Moving the slider is the other way to add a material, and must be refused too, with the
    // count back at 0.
    game.tap("Slider");
    expectRefusal("10種類までです。");
    game.expect("lblCount", "0");
}

TEST_F(AtelierTest, AFoodIsListedOnceOneOfItsMaterialsHasBeenOwned) {
    for (const Id itemId : {101, 102, 203}) TItemDao::getInstance()->deleteEntity({.item_id = itemId});
    // A count of 0 still leaves a row, which marks the material as owned at some time; the three
    // deleted rows stand for materials never owned. Only the second kind may keep a food off the
    // list.
    setItem(201, 0);
    std::vector<Id> listed;
    for (const Recipe& recipe : open<FoodRecipeListNode>()->getModel()->getRecipeDataList()) {
        listed.push_back(recipe.item_id);
    }
    EXPECT_EQ(listed, (std::vector<Id>{2, 4, 5, 7, 8}));
    EXPECT_FALSE(isEnabled("btnCommit"));
}

TEST_F(AtelierTest, NothingIsMadeBeyondTheHoldingLimitOrThePurse) {
    auto* foods = open<FoodRecipeListNode>();
    struct Case {
        int held, coins;
        bool allowed;
    };
    const int cost = MFoodDao::getInstance()->selectById(1).cost;
    // With 998 held one more still fits, up to 999. One coin too few or a full stock of 999 must
    // each be enough to refuse. The full stock comes last, because the "MAX" checked after the
    // loop depends on it.
    for (const auto [held, coins, allowed] : {Case{998, cost, true}, {0, cost - 1, false}, {999, cost, false}}) {
        TFoodDao::getInstance()->updateEntity({.food_id = 1, .food_num = held});
        setItem(10001, coins);
        // The popup is already open, so its model has to be built again from the changed tables,
        // and then the view from the model.
        foods->getModel()->createRecipeDataList();
        foods->getView()->makeView();
        EXPECT_EQ(isEnabled("btnCommit"), allowed) << held;
    }
    game.expect("record0/lblHaveNum", "MAX");
}

TEST_F(AtelierTest, ThePresentThatWasMadeIsAnnouncedEvenWhenItsOrderHasGone) {
    auto* orders = TMissionDao::getInstance();
    orders->updateEntity({.mission_id = 3011, .status = MissionStatus::InProgress});
    open<PresentRecipeListNode>();
    game.expect("record0/lblNeedNum", "3");

    // Completes the orders while the popup is open, so the recipe is gone from the list when the
    // present is announced. The name must not be looked up there; after the notice the list is
    // empty.
    for (const Id order : {3011, 3021}) orders->updateEntity({.mission_id = order, .status = MissionStatus::Completed});
    game.tap("btnCommit");
    game.tap("btnSkip");
    game.expect("txtItemName", "けいとだま");
    game.tap("=OK");
    game.expect("lblNoItem");
}

TEST_F(AtelierTest, OpensOnThePopupAndTheFoodThatWereAskedFor) {
    AtelierScene::goTo(AtelierScene::ViewType::Food);
    // The cast throws unless goTo has already made the atelier the current scene, so a failed
    // change of scene shows up here.
    dynamic_cast<AtelierScene&>(*UtilScene::getInstance()->getNowScene()).setTargetId(7);
    game.expect("listMaterial/#0/lblIName", "またたび");
    // The first recipe, selected until then, can be selected again.
    game.tap("record0/btnItem");
    game.expect("listMaterial/#0/lblIName", "にんじん");
}

TEST_F(AtelierTest, TheTutorialAffordsExactlyOneCooking) {
    constexpr int kHarvested = 2;
    UserData::getInstance()->setTutorialCheckPoint(kHarvested);
    game.goTo(SceneId::ATELIER);
    game.expectNo("btnEvent");
    // btnAll is tapped before and after btnFood to show that it leads nowhere else during the
    // tutorial; the checks that follow need the food list to be showing.
    for (const char* button : {"btnAll", "btnFood", "btnAll"}) game.tap(button);
    game.expectNo("record1");
    game.expect("record0/NewIconNode");
    game.expect("record0/lblHaveNum", "0");
    game.expect("lblHaveCoin", "20J");
    // Closing stays barred until the food is made, so the player cannot leave this step with the
    // cooking undone. After the notice the two buttons change places: close opens up and commit is
    // barred.
    EXPECT_FALSE(isEnabled("btnClose"));
    game.expectNo("tutorialCellCursol");
    game.expect("btnCommit/tutorialCursol");

    game.tap("btnCommit");
    game.tap("btnSkip");
    game.expectNo("imgSkip");
    game.until("txtItemName");
    game.tap("=OK");
    game.expect("tutorialCloseCursol");
    EXPECT_FALSE(isEnabled("btnCommit"));
    for (const char* button : {"btnClose", "btnAll"}) game.tap(button);
    game.expect("tutorialDCursolHome");
}

/// Whether a popup plays its close and has yet to hand over.
bool isAnyClosing(const Node& node) {
    // A popup that is leaving but already hidden counts as finished, and the search does not go on
    // into its children. Other nodes are searched downwards until one popup is found closing.
    if (const auto* frame = dynamic_cast<const PopupNode*>(&node); frame && frame->isLeaving()) return node.isVisible();
    return std::ranges::any_of(node.getChildren(), [](const auto& child) { return isAnyClosing(*child); });
}

/// What the atelier changes, as the device has it.
std::string belongings() {
    const TEquip cloak = TEquipDao::getInstance()->selectById(31);
    // One string instead of several values, so that a mismatch prints both states in words.
    return fmt::format("{} pieces, the cloak at {} with {} experience, {} carrot crunchies, {}J",
                       TEquipDao::getInstance()->selectAll().size(), cloak.level, cloak.exp,
                       TFoodDao::getInstance()->selectById(1).food_num, UserData::getInstance()->getFreeCoin());
}

// One moment to disturb: `lead` brings the game to just before it, a tap on `tapped` opens it, and
// `isIn` tells when it has come. The same tap can open two moments that differ only in `isIn`, as
// "=はい" does with the closing warning and the answer that follows.
struct WorkMoment {
    const char* name;
    /// From the atelier to the tap that opens the moment.
    void (*lead)(drive::Driver&);
    const char* tapped;
    bool (*isIn)(drive::Driver&);
    /// The strengthenings sent, whatever came.
    int strengthenings;
};

// Cooking and strengthening: in each moment between a tap or an answer and the step that follows, the back key, a tap
// on the home button's place and a trip to the background leave no overlay, no animation and no popup that cannot be
// closed, and the device ends up with what the server has. The back key waits while the warning before a
// strengthening closes, so the strengthening is still sent.
TEST(AtelierMoments, LeaveTheAtelierWorkingAndTheBelongingsAsTheServerHasThem) {
    const WorkMoment moments[] = {
        {"while the cooking is answered", [](drive::Driver& game) { game.tap("btnFood"); }, "btnCommit",
         [](drive::Driver&) { return UtilScene::isLoadingAnim(); }, 0},
        {"while the notice of the food closes",
         [](drive::Driver& game) {
             game.tap("btnFood");
             game.tap("btnCommit");
             game.tap("btnSkip");
             game.until("txtItemName");
             // Lets the notice finish opening, because tapAndGoOn does not wait for what it taps
             // to come to rest.
             game.wait(1);
         },
         "=OK", [](drive::Driver& game) { return isAnyClosing(game.scene()); }, 0},
        {"while the warning before a strengthening closes", gaps::toTheStrengtheningWarning, "=はい",
         [](drive::Driver& game) { return isAnyClosing(game.scene()); }, 1},
        {"while the strengthening is answered", gaps::toTheStrengtheningWarning, "=はい",
         [](drive::Driver&) { return UtilScene::isLoadingAnim(); }, 1},
        {"while the completion closes",
         [](drive::Driver& game) {
             gaps::toTheStrengtheningWarning(game);
             game.tap("=はい");
             game.until("CompletePopup");
             game.wait(1);
         },
         "CompletePopup/=OK", [](drive::Driver& game) { return isAnyClosing(game.scene()); }, 1},
    };
    // Each moment meets each disturbance, five by three, with a new game each time, so no case
    // inherits what another has left.
    for (const WorkMoment& moment : moments) {
        for (const gaps::Disturbance& disturbance : gaps::kDisturbances) {
            gaps::runCase(fmt::format("{} {}", disturbance.name, moment.name), [&] {
                drive::Driver game{{.player = drive::Player::Returning}};
                game.goTo(SceneId::ATELIER);
                // The place is noted before anything opens, since popups may cover the button
                // later; the disturbance taps the point, not the button.
                const Vec2 home = game.until("btnHome")->getWorldBox().center();
                moment.lead(game);
                gaps::tapAndGoOn(game, moment.tapped);
                // Without this a moment that never came would let the disturbance land anywhere
                // and the case pass for nothing. The throw is caught by runCase, so only this case
                // fails.
                if (!game.runUntil([&] { return moment.isIn(game); })) throw std::runtime_error("no such moment");
                disturbance.apply(game, home);

                // Whatever is left open, the back key closes.
                for (int left = 10; left > 0; --left) {
                    // Waits out running steps before looking, then presses back once per round.
                    // Ten rounds are the limit, so a popup that cannot be closed fails the checks
                    // below instead of looping forever.
                    game.wait(3);
                    if (!UtilScene::getTopPopupNode() && !UtilScene::isAnimNode()) break;
                    game.back();
                }
                game.wait(2);
                EXPECT_FALSE(UtilScene::isLoadingAnim());
                EXPECT_FALSE(UtilScene::isAnimNode());
                EXPECT_FALSE(UtilScene::isPopupNode());
                EXPECT_EQ(UtilScene::getInstance()->getNowSceneId(), SceneId::ATELIER);
                // An exact count, so a strengthening that was lost and one that was sent twice
                // both fail.
                EXPECT_EQ(
                    std::ranges::count(game.server().requests(), "equip/reinforce", &server::RecordedRequest::endpoint),
                    moment.strengthenings);
                const std::string kept = belongings();
                // Opening the food list shows that the atelier still answers to taps after the
                // disturbance.
                game.tap("btnFood");
                game.expect("RecipeListPopup");
                game.restart();
                game.login();
                // `kept` is what the device held before the restart; after the login it holds what
                // the server sent, so any difference means the two had drifted apart.
                EXPECT_EQ(belongings(), kept);
            });
        }
    }
}

}  // namespace
