#include <gtest/gtest.h>

#include "data/master/MItem.h"
#include "driver/Driver.h"
#include "framework/Prelude.h"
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
    panel->loadView({.id = 101, .count = 4096, .salePrice = 1 << 20});
    panel->saleCallback = [](int, std::int64_t) { ADD_FAILURE() << "the sale went ahead"; };
    panel->changeSlider(100);
    game.tap("btnCommit");
    game.expect("txtContents", "上限を超えるため");
}

TEST_F(ItemsTest, TheWarningListsOnlyRareAndStrengthenedClothes) {
    TEquip strengthened = piece(kCommonPiece).tEquip;
    strengthened.exp = 5;
    TEquipDao::getInstance()->updateEntity(strengthened);

    auto* list = addToScene(ItemListNode::createNode(), ZOrder::kMenuPopup);
    game.tap("btnTab2");
    game.tap("btnChangeViewType");
    for (const Id serialId : {kCommonPiece, kCommonPiece + 1}) list->getModel()->pushSaleSerialId(serialId);
    game.tap("thumb0");
    game.tap("btnCommit");
    game.expect("lblEmphasisMsg", "レアリティの高いノラフク もしくは 強化されたノラフク");

    std::vector<Id> listed;
    forEachNumbered(game.until("lblEmphasisMsg")->getParent(), "thumb", [&](Node* slot, int) {
        for (Node* thumb : slot->getChildren())
            listed.push_back(dynamic_cast<ItemThumbNode&>(*thumb).getModel()->serialId);
    });
    EXPECT_EQ(listed, (std::vector<Id>{kCommonPiece, kRarePiece}));
}

TEST_F(ItemsTest, ThePanelShowsAFinishedPieceAndWhoWearsIt) {
    Atelier::EquipRecord worn = piece(kWornPiece);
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

}  // namespace
