/*
 * Drives the item screens of the game through a scripted player and compares what they show, send
 * and store with what is expected. The first tests share a fixture whose driver starts a returning
 * player, then put a node straight into the scene or call the level arithmetic directly. The
 * tutorial test and the moments at the end build drivers of their own, because they must prepare
 * the server before the player logs in. The moments are table rows: a lead brings the game to a
 * tap, a predicate recognises the gap after it, a disturbance strikes there, and the belongings
 * are compared before and after a restart.
 */
#include <gtest/gtest.h>

#include "data/master/MItem.h"
#include "data/player/TFood.h"
#include "data/player/TPresent.h"
#include "driver/Driver.h"
#include "framework/Prelude.h"
#include "net/Presenter.h"
#include "scenes/StepGaps.h"
#include "scenes/items/ItemDetailNode.h"
#include "scenes/items/ItemListNode.h"
#include "scenes/items/SaleNodes.h"
#include "server/LocalServer.h"

namespace {

using namespace Scenes;
using namespace DataBase;
using Atelier::AtelierTool;

class ItemsTest : public testing::Test {
protected:
    /// The newest piece, which heads the list, and two of the lowest rarity.
    static constexpr Id kRarePiece = 31, kCommonPiece = 2, kWornPiece = 4;

    // Joins the owned piece with its master row and builds the record that the screens take. The
    // result is a copy, so a change to it reaches the database only through updateEntity.
    static Atelier::EquipRecord piece(Id serialId) {
        const auto [kind, owned] = TEquipDao::getInstance()->selectJoinMasterById(serialId);
        return AtelierTool::createEquipData(kind, owned);
    }

    drive::Driver game{{.player = drive::Player::Returning}};
};

TEST_F(ItemsTest, ExperienceIsMeasuredInsideTheLevel) {
    struct Case {
        int level, exp, next;
        float percent;
    };
    // Level 2 runs from 20 to 50 experience: at 20 there are 30 to go and 0 percent done, at 35
    // there are 15 to go and 15 / 30 gives 50 percent. Level 10 is the last, which reads as -1 to
    // go and 100 percent however much experience there is.
    for (const auto [level, exp, next, percent] : {Case{2, 20, 30, 0}, {2, 35, 15, 50}, {10, 9999, -1, 100}}) {
        EXPECT_EQ(AtelierTool::getNextExp(level, 1, exp), next) << exp;
        EXPECT_FLOAT_EQ(AtelierTool::getExpPercent(level, 1, exp), percent) << exp;
    }

    // Neither level 0 nor a level that the table lacks has a step to divide by.
    EXPECT_EQ(AtelierTool::getExpPercent(0, 1, 0), 0);
    for (const int level : {3, 4})
        MEquipLevelDao::getInstance()->deleteEntity(MEquipLevelDao::getInstance()->selectById(level));
    EXPECT_EQ(AtelierTool::getExpPercent(3, 1, 60), 0);
}

TEST_F(ItemsTest, ASaleBeyond32BitsIsOverTheLimit) {
    auto* panel = addToScene(SaleNode::createNode());
    // The whole stack is worth 4096 * 1048576 = 2^32, which cut to 32 bits would be 0 and pass for
    // a sale under the limit.
    panel->loadView({.id = 101, .count = 4096, .salePrice = 1 << 20});
    panel->saleCallback = [](int, std::int64_t) { ADD_FAILURE() << "the sale went ahead"; };
    panel->changeSlider(100);
    game.tap("btnCommit");
    game.expect("txtContents", "上限を超えるため");
}

TEST_F(ItemsTest, TheWarningListsOnlyRareAndStrengthenedClothes) {
    // A little experience on one common piece is what makes it count as strengthened. The piece
    // after it is left as it was, to be sold without being named in the warning.
    TEquip strengthened = piece(kCommonPiece).tEquip;
    strengthened.exp = 5;
    TEquipDao::getInstance()->updateEntity(strengthened);

    auto* list = addToScene(ItemListNode::createNode(), ZOrder::kMenuPopup);
    game.tap("btnTab2");
    game.tap("btnChangeViewType");
    // These two go straight into the model, and the tap on the first thumb adds the rare piece
    // that heads the list, so three pieces are on sale when the button is pressed.
    for (const Id serialId : {kCommonPiece, kCommonPiece + 1}) list->getModel()->pushSaleSerialId(serialId);
    game.tap("thumb0");
    game.tap("btnCommit");
    game.expect("lblEmphasisMsg", "レアリティの高いノラフク もしくは 強化されたノラフク");

    std::vector<Id> listed;
    forEachNumbered(game.until("lblEmphasisMsg")->getParent(), "thumb", [&](Node* slot, int) {
        // The cast to a reference throws if a slot holds anything but a thumb, so an unexpected
        // child fails the test instead of being skipped.
        for (Node* thumb : slot->getChildren())
            listed.push_back(dynamic_cast<ItemThumbNode&>(*thumb).getModel()->serialId);
    });
    EXPECT_EQ(listed, (std::vector<Id>{kCommonPiece, kRarePiece}));
}

TEST_F(ItemsTest, ThePanelShowsAFinishedPieceAndWhoWearsIt) {
    Atelier::EquipRecord worn = piece(kWornPiece);
    // Only the record in hand is raised to the last level. The database keeps the old one, so the
    // panel has to show what it was given.
    worn.tEquip.level = 10;
    auto* panel = addToScene(ItemDetailNode::createNode());
    panel->loadView(worn, ItemDetailNode::EquipViewType::ShowOnly);
    game.expect("lblLevel", "10 / 10");
    game.expect("lblNextExp", "ー");
    game.expect("lblSkillName", "なし");
    for (const char* hidden : {"btnFavorite", "btnCommit", "imgBallon"}) game.expectNo(hidden);

    auto* thumb = find<ItemThumbNode>(panel, "itemThumb");
    thumb->pressingExec();
    game.expect("imgBallon/thumbCat");
    thumb->stopPressingExec();
    game.expectNo("imgBallon");
}

TEST(ItemsTutorial, TheFirstFoodIsChosenAndCannotBeTappedWhileItsCursorShows) {
    drive::Driver game{{.player = drive::Player::Returning, .stayOnTitle = true}};
    game.server().arrange("tutorial 5");
    game.tap("btnStart");
    game.untilScene(SceneId::HOME);
    // Needed twice, since one talk plays on reaching the home and another after the feeding
    // button.
    const auto skipTalk = [&game] {
        game.until("btnAll");
        game.wait(3);
        game.tap("btnAll");
    };
    skipTalk();
    game.tap("btnFeeding");
    skipTalk();
    game.expect("thumb0/tutorialCellCursol");
    EXPECT_FALSE(dynamic_cast<ItemThumbNode&>(*game.until("thumb0")).getView()->button()->isEnabled());
    game.expect("tutorialCursolUse");
}

/// Whether a popup plays its close and has yet to hand over.
bool isAnyClosing(const Node& node) {
    // A popup that is leaving settles the answer for its whole branch: still visible means that it
    // is closing, hidden means that the close has played and only the removal is due. Other
    // branches are searched on.
    if (const auto* frame = dynamic_cast<const PopupNode*>(&node); frame && frame->isLeaving()) return node.isVisible();
    return std::ranges::any_of(node.getChildren(), [](const auto& child) { return isAnyClosing(*child); });
}

bool isClosingAPopup(drive::Driver& game) { return isAnyClosing(game.scene()); }

bool isAnswering(drive::Driver&) { return UtilScene::isLoadingAnim(); }

/// What selling and feeding change, as the device has it.
std::string belongings() {
    // Taken in the atelier and again at home after a login, the line can still match in its last
    // part, because the garden was arranged empty and a sale puts no food out.
    return fmt::format(
        "{} carrots, {} picture books, {} fish, {}J, food {}out", TItemDao::getInstance()->selectById(101).item_num,
        TPresentDao::getInstance()->selectById(1).present_num, TFoodDao::getInstance()->selectById(3).food_num,
        UserData::getInstance()->getFreeCoin(), drive::findShown("homeFood").empty() ? "not " : "");
}

struct ListMoment {
    const char* name;
    // Also decides whose button lends its place to the disturbance, and which scene must still be
    // current at the end.
    SceneId screen;
    /// From the screen to the tap that opens the moment.
    void (*lead)(drive::Driver&);
    const char* tapped;
    // Asked twice, once to find the moment and once after the extra frames, to be sure that it
    // still lasts.
    bool (*isIn)(drive::Driver&);
    /// Frames into the moment, which a popup's close lasts longer than an answer.
    int framesIn;
    /// The requests that sell or feed, whatever came.
    const char* endpoint;
    int sent;
};

void toTheSale(drive::Driver& game) {
    game.tap("btnItemList");
    game.tap("btnChangeViewType");
    game.tap("btnAdd");
    game.tap("btnCommit");
}

void toTheRarePresent(drive::Driver& game) {
    game.tap("btnItemList");
    game.tap("btnChangeViewType");
    game.tap("btnTab4");
    game.tap("btnAdd");
    game.tap("btnCommit");
}

void toTheFeeding(drive::Driver& game) {
    game.tap("btnFeeding");
    game.tap("thumb2");
    game.tap("btnUse");
}

// Selling and feeding: in each moment between a tap or an answer and the step that follows, the back key, a tap on the
// place of a button under the list and a trip to the background leave no overlay and no popup that cannot be closed,
// and the device ends up with what the server has. The back key waits while the question before feeding closes, so the
// food is still put out.
TEST(ItemMoments, LeaveTheScreenWorkingAndTheBelongingsAsTheServerHasThem) {
    // An answer is disturbed at once, a close five frames in. The notice's lead confirms the sale
    // itself, so its request has already gone when the notice is tapped away, while the warning's
    // close comes before any request and must leave the count at 0.
    const ListMoment moments[] = {
        {"while the sale is answered", SceneId::ATELIER, toTheSale, "=はい", isAnswering, 0, "atelier/sale", 1},
        {"while the notice of the sale closes", SceneId::ATELIER,
         [](drive::Driver& game) {
             toTheSale(game);
             game.tap("=はい");
             game.wait(1);
         },
         "=OK", isClosingAPopup, 5, "atelier/sale", 1},
        {"while the warning before selling a rare present closes", SceneId::ATELIER, toTheRarePresent, "=はい",
         isClosingAPopup, 5, "atelier/sale", 0},
        {"while the question before feeding closes", SceneId::HOME, toTheFeeding, "=はい", isClosingAPopup, 5,
         "garden/food", 1},
        {"while the feeding is answered", SceneId::HOME, toTheFeeding, "=はい", isAnswering, 0, "garden/food", 1},
    };
    for (const ListMoment& moment : moments) {
        for (const gaps::Disturbance& disturbance : gaps::kDisturbances) {
            gaps::runCase(fmt::format("{} {}", disturbance.name, moment.name), [&] {
                drive::Driver game{{.player = drive::Player::Returning}};
                game.server().arrange("empty-garden");
                game.restart();
                game.login();
                if (moment.screen != SceneId::HOME) game.goTo(moment.screen);
                const char* button = moment.screen == SceneId::HOME ? "btnPresent" : "btnHome";
                // Measured before the lead opens the list, which then lies over the button. The
                // disturbance gets a bare point, not a name to look up.
                const Vec2 elsewhere = game.until(button)->getWorldBox().center();
                moment.lead(game);
                gaps::tapAndGoOn(game, moment.tapped);
                // Throwing ends the case here, since a disturbance outside its moment would prove
                // nothing.
                if (!game.runUntil([&] { return moment.isIn(game); })) throw std::runtime_error("no such moment");
                for (int frame = 0; frame < moment.framesIn; ++frame) game.frame();
                if (!moment.isIn(game)) throw std::runtime_error("the moment is over too soon");
                disturbance.apply(game, elsewhere);

                // Whatever is left open, the back key closes.
                for (int left = 10; left > 0; --left) {
                    // The wait lets a popup that is already closing go before the next look. Ten
                    // rounds bound the loop, so one that ignores the back key cannot hang the
                    // test.
                    game.wait(3);
                    if (!UtilScene::getTopPopupNode()) break;
                    game.back();
                }
                game.runUntil([] { return !UtilScene::isLoadingAnim(); });
                EXPECT_FALSE(UtilScene::isLoadingAnim());
                EXPECT_EQ(UtilScene::getInstance()->getNowSceneId(), moment.screen);
                // Counts every request to the endpoint, so a sale or feeding sent twice fails as
                // surely as one that was lost.
                EXPECT_EQ(
                    std::ranges::count(game.server().requests(), moment.endpoint, &server::RecordedRequest::endpoint),
                    moment.sent);
                // Noted before the restart, so that what the device believed can be held against
                // what it has after logging in afresh.
                const std::string kept = belongings();
                game.tap(moment.screen == SceneId::HOME ? "btnFeeding" : "btnItemList");
                game.expect("ItemListPopup");
                game.restart();
                game.login();
                game.wait(2);
                EXPECT_EQ(belongings(), kept);
            });
        }
    }
}

}  // namespace
