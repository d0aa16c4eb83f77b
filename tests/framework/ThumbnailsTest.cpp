/*
 * Checks how thumbnails, the grids that hold them and the popups and cells built around them turn
 * table rows into pictures, labels and callbacks. The fixture starts a game on an empty stage and
 * then loads small master and player tables, from which the tests take their expected ids, levels
 * and counts. A typical test puts a node on the stage, feeds it touches or lets time pass, then
 * looks up child nodes by name. Callbacks append words to one shared string, so their order and
 * number can be compared as text.
 */
#include <gtest/gtest.h>

#include "data/master/MConstant.h"
#include "data/player/TCharacter.h"
#include "driver/Driver.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/EventDispatcher.h"
#include "framework/Prelude.h"
#include "framework/popup/PopupInfoNodes.h"
#include "framework/popup/PopupThumbNode.h"
#include "framework/widgets/EquipCellNode.h"
#include "framework/widgets/Lists.h"
#include "framework/widgets/ThumbManager.h"

namespace Scenes {
namespace {

using namespace DataBase;
using Define::ObjectType;

// The two hats are owned pieces, serial ids 7 and 8, of the one master piece 1012. Calls that show
// an owned piece take the serial id, while getItemThumbNode and load take the master id.
constexpr Id kHat = 1012, kWornHat = 7, kSpareHat = 8, kCarrot = 101, kEgg = 103;

template <class Dao>
void fill(std::initializer_list<ValueMap> rows) {
    Dao::getInstance()->resetEntities(ValueVector(rows.begin(), rows.end()));
}

class Thumbnails : public testing::Test {
protected:
    // Runs after the members are built, so the driver's game is already up when the tables are
    // filled. The tables belong to singletons, and a test that needs other rows fills a table
    // again for itself.
    void SetUp() override {
        UserData::getInstance()->setTutorialCheckPoint(UserData::kTutorialFinished);
        // 10003 is left out here, though its item row has the same type as the two currencies, and
        // the picture test expects nothing for it.
        fill<MConstantDao>({{{"key", "currency.foxtail"}, {"type", 1}, {"value", "10001"}},
                            {{"key", "currency.coin"}, {"type", 1}, {"value", "10002"}},
                            {{"key", "rarity1.max.level"}, {"type", 1}, {"value", "10"}}});
        fill<MItemDao>({{{"item_id", kCarrot}, {"type", 3}, {"name", "にんじん"}, {"acquisition_id", 1}},
                        {{"item_id", kEgg}, {"type", 3}, {"acquisition_id", 3}},
                        {{"item_id", 10001}, {"type", 1}},
                        {{"item_id", 10002}, {"type", 1}},
                        {{"item_id", 10003}, {"type", 1}},
                        {{"item_id", 20001}, {"type", 2}}});
        // group_id and rarity are both 1, so the expected names, such as m/equip/1_1012_2.png, do
        // not show which of the two supplies a 1.
        fill<MEquipDao>({{{"equip_id", kHat}, {"group_id", 1}, {"type", 2}, {"rarity", 1}, {"atk", 30}}});
        // With a cap of 10 for rarity 1, the worn hat stands at the cap and the spare one a level
        // below. The spare row has no atk, so the 30 expected of it later matches the master row.
        fill<TEquipDao>({{{"serial_id", kWornHat}, {"equip_id", kHat}, {"level", 10}, {"atk", 75}, {"favorite", 1}},
                         {{"serial_id", kSpareHat}, {"equip_id", kHat}, {"level", 9}}});
        // The hat is worn by its serial id, and this char_id gives the 2 in icon_equipped_2_s.png.
        fill<TCharacterDao>({{{"char_id", 2}, {"equip_head", kWornHat}}});
        fill<TItemDao>({{{"item_id", kCarrot}, {"item_num", 5}}});
    }

    /// The only thing on the stage.
    template <class T>
    T* show(Vec2 at = {}) {
        // Lookups go by name, so a popup left from an earlier call could answer for the new one. A
        // pointer from an earlier call should not be used after this.
        game.scene().removeAllChildren();
        T* node = addToScene(T::createNode());
        node->setPosition(at);
        return node;
    }

    // A missing sprite and a hidden one both give an empty string, so "" in a table of cases means
    // that no such picture is to be seen.
    static std::string pictureOf(const Node* root, std::string_view name) {
        const auto* sprite = probe<Sprite>(root, name);
        if (!sprite || !sprite->isVisible()) return {};
        const std::string& path = sprite->getTexture()->getPath();
        // Skips the six characters of the last "Thumb/", so a path ending in Thumb/l/10001.png
        // gives l/10001.png, which still tells the size.
        return path.substr(path.rfind("Thumb/") + 6);
    }

    // The word is copied but the fixture is captured by pointer, so the callback must not run
    // after the test has ended.
    Callback<> note(std::string word) {
        return [this, word] { heard += word; };
    }

    // Members are built in the order they are declared, so the driver is up before the event
    // dispatcher is asked for.
    drive::Driver game{{.launch = {.emptyStage = true}}};
    EventDispatcher* fingers = EventDispatcher::getInstance();
    std::string heard;
};

TEST_F(Thumbnails, EachKindOfRewardGetsItsPictureAndPlate) {
    const struct {
        ObjectType type;
        Id id;
        ThumbSize size;
        const char* picture;
        const char* plate;
    } cases[] = {
        {ObjectType::Item, 10001, ThumbSize::Large, "l/10001.png", ""},
        {ObjectType::Item, 10002, ThumbSize::Medium, "m/10002.png", ""},
        {ObjectType::Item, 10003, ThumbSize::Medium, "", ""},
        {ObjectType::Item, 20001, ThumbSize::Small, "s/20001.png", ""},
        {ObjectType::Item, kCarrot, ThumbSize::Small, "s/material/mtrl_101.png", ""},
        {ObjectType::Food, 3, ThumbSize::Large, "l/food/food_3.png", ""},
        {ObjectType::Present, 301, ThumbSize::Large, "l/present/prsnt_301.png", ""},
        {ObjectType::Equip, kHat, ThumbSize::Medium, "m/equip/1_1012_2.png", "m/equip/img_eqp_1.png"},
        {ObjectType::Costume, 11, ThumbSize::Large, "l/costume/11.png", "l/img_item_bg.png"},
        {ObjectType::Story, 101, ThumbSize::Large, "", ""},
    };
    for (const auto& each : cases) {
        const ItemThumbNode* thumb = ThumbManager::getItemThumbNode(each.type, each.id, each.size);
        EXPECT_EQ(pictureOf(thumb, "imgItem"), each.picture) << each.id;
        EXPECT_EQ(pictureOf(thumb, "imgItemBg"), each.plate) << each.id;
    }
    game.frame();
}

TEST_F(Thumbnails, EveryKindComesInEverySizeAsLargeAsItsTableSays) {
    // Holds the kinds that have a picture; 10003 and Story are left out because they show none.
    const std::pair<ObjectType, Id> kinds[] = {
        {ObjectType::Item, 10001}, {ObjectType::Item, 10002},  {ObjectType::Item, 20001}, {ObjectType::Item, kCarrot},
        {ObjectType::Food, 3},     {ObjectType::Present, 301}, {ObjectType::Equip, kHat}, {ObjectType::Costume, 11}};
    float y = 640;
    for (const ThumbSize size : {ThumbSize::Large, ThumbSize::Medium, ThumbSize::Small}) {
        float x = 85;
        for (const auto& [type, id] : kinds) {
            ItemThumbNode* thumb = ThumbManager::getItemThumbNode(type, id, size);
            EXPECT_EQ(thumb->getContentSize(), thumb->getThumbSize()) << id;
            thumb->setPosition({x, y});
            game.scene().addChild(thumb);
            // The next place follows from the width the thumbnail reports, so a wrong size also
            // shows as an overlap or a gap in the shot.
            x += thumb->getContentSize().width + 10;
        }
        y -= Define::ItemThumb::SIZES[size].height + 60;
    }
    game.frame();
    game.shot("thumbnails");
}

TEST_F(Thumbnails, OwnedClothesShowLevelFavouriteAndWearerUntilSomethingElseIsShown) {
    auto* thumb = show<ItemThumbNode>(drive::kMiddle);
    // Finds the label anew at each call, so the colour read is that of the label now in the
    // thumbnail.
    const auto levelColor = [thumb] { return find<TextWidget>(thumb, "lblUnderText")->getTextColor(); };
    thumb->showEquipThumbnail(kSpareHat, ThumbSize::Medium, true);
    EXPECT_EQ(levelColor(), kWhite);
    game.expectNo("iconEquip");

    thumb->showEquipThumbnail(kWornHat, ThumbSize::Medium, true);
    game.expect("lblUnderText", "LV 10");
    game.expect("iconFavorite");
    EXPECT_EQ(levelColor(), Colors::kWarning);
    thumb->setEquipCatId(3);
    // Zero must leave the icon of 3 in place rather than clear it or bring back the wearer.
    thumb->setEquipCatId(0);
    EXPECT_EQ(pictureOf(thumb, "iconEquip"), "icon_equipped_3_s.png");
    // Zero means something else here: the icon returns to the character who wears the hat in the
    // table, 2.
    thumb->showCharIcon(0);
    EXPECT_EQ(pictureOf(thumb, "iconEquip"), "icon_equipped_2_s.png");

    // Reuses the node that has just shown the worn hat, so marks not cleared on a change of
    // content would still be found below.
    thumb->showItemThumbnail(kCarrot, ThumbSize::Medium, true);
    EXPECT_EQ(thumb->getModel()->getCount(), 5);
    for (const char* mark : {"iconFavorite", "iconEquip", "imgRarity", "lblUnderText"}) game.expectNo(mark);
}

TEST_F(Thumbnails, TellsTapsFromLongTapsAndSlides) {
    auto* thumb = show<ItemThumbNode>(drive::kMiddle);
    thumb->showThumbnail(ThumbType::Food, 1, ThumbSize::Large, false);
    thumb->tapCallback = note("tap");
    // Gives back what one press caused and empties the string, so the presses do not add up.
    const auto press = [this](int seconds, float slide) {
        fingers->touchBegan(0, drive::kMiddle);
        game.skip(seconds);
        fingers->touchEnded(0, drive::kMiddle + Vec2{slide, 0});
        return std::exchange(heard, {});
    };
    // A slide of 19 still counts as a tap and one of 20 does not.
    EXPECT_EQ(press(0, 19), "tap");
    EXPECT_EQ(press(0, 20), "");
    // With no long tap callback set, even a long hold ends as a tap. Once one is set, 9 is still a
    // tap and 11 is a long tap alone, without a tap after it.
    EXPECT_EQ(press(11, 0), "tap");
    thumb->longTapCallback = note("long");
    EXPECT_EQ(press(9, 0), "tap");
    EXPECT_EQ(press(11, 0), "long");
    // Both callbacks are still set, so the silence comes from this call.
    thumb->setPictureOnly();
    EXPECT_EQ(press(0, 0), "");
}

TEST_F(Thumbnails, TheRepeatStopsHoweverThePressEnds) {
    auto* thumb = show<ItemThumbNode>(drive::kMiddle);
    thumb->showThumbnail(ThumbType::Food, 1, ThumbSize::Large, false);
    thumb->tapCallback = note("tap");
    thumb->pressingCallback = note("+");
    thumb->pressingEndCallback = note(".");
    // 40 and 400 are both past the 20 at which a slide stops being a tap, yet the end must be
    // reported once for each.
    for (const float slide : {0.0f, 40.0f, 400.0f}) {
        fingers->touchBegan(0, drive::kMiddle);
        game.wait(0.25f);
        fingers->touchEnded(0, drive::kMiddle + Vec2{slide, 0});
        // Waits on after the release, because a repeat that had not stopped would add more "+"
        // after the ".". The tap callback is set too and must stay silent.
        game.wait(0.5f);
        EXPECT_EQ(std::exchange(heard, {}), "+++.") << slide;
    }
    fingers->touchBegan(0, drive::kMiddle);
    game.wait(0.25f);
    fingers->touchCancelled(0);
    game.wait(0.5f);
    EXPECT_EQ(heard, "+++.") << "cancelled";
}

TEST_F(Thumbnails, AGridMakesOnlyWhatHasComeIntoView) {
    auto* list = create<ListView>();
    list->setContentSize({600, 400});
    list->setPosition(drive::kMiddle);
    addToScene(list);
    int made = 0;
    const auto setup = [&](ItemThumbNode* thumb, int index) {
        ++made;
        thumb->showEquipThumbnail(kSpareHat, ThumbSize::Medium, true);
        thumb->tapCallback = note(std::to_string(index));
    };
    fillThumbGrid(list, 498, {}, setup);
    // 498 thumbnails at five to a row need 100 rows, the last with three, and the default options
    // add a spacer row.
    EXPECT_EQ(list->getItemCount(), 101);
    // At most five rows of five may be made before any scrolling.
    EXPECT_LE(made, 25);
    EXPECT_EQ(gridThumb(list, 497), nullptr);

    game.tap("thumb6/btn");
    // Starts on the grid, so a drag taken for a tap would put another number between the 6 and the
    // 497 expected below.
    game.drag(drive::kMiddle, drive::kMiddle + Vec2{0, 150});
    list->jumpToPercent(100);
    game.tap("thumb497/btn");
    EXPECT_EQ(heard, "6497");
    // The jump to the end has made the rest, and none was made twice.
    EXPECT_EQ(made, 498);
    EXPECT_EQ(gridThumb(list, 497)->getName(), "thumb497");

    fillThumbGrid(list, 0, {}, setup);
    EXPECT_FALSE(list->isVisible());
}

TEST_F(Thumbnails, AGridStandsItsThumbnailsFromItsRowsLeftEdgeOrWhereItIsTold) {
    auto* list = create<ListView>();
    list->setContentSize({600, 400});
    addToScene(list);
    const auto setup = [](ItemThumbNode* thumb, int) { thumb->showEquipThumbnail(kSpareHat, ThumbSize::Medium, true); };
    // Seven thumbnails at three to a row need three rows, with no spacer. The third starts 308
    // down in a list 400 high, so it is in view and its thumbnail is made without scrolling.
    const GridOptions clothes{
        .columns = 3, .rowInset = 7, .rowHeight = 154, .firstCell = Vec2{67, 87}, .cellPitch = 124, .spacerRow = false};
    struct Case {
        GridOptions options;
        Size row;
        int rows;
        // Places are measured within the row, so they start again with each one: at five to a row,
        // index 5 stands at {57, 88} like index 0.
        std::vector<Vec2> places;
    };
    const Case cases[] = {
        {{}, {590, 160}, 3, {{57, 88}, {166, 88}, {275, 88}, {384, 88}, {493, 88}, {57, 88}, {166, 88}}},
        {clothes, {593, 154}, 3, {{67, 87}, {191, 87}, {315, 87}, {67, 87}, {191, 87}, {315, 87}, {67, 87}}},
    };
    for (const Case& each : cases) {
        // Fills the same list again, so the count of 3 also shows that the earlier rows are gone.
        fillThumbGrid(list, 7, each.options, setup);
        EXPECT_EQ(list->getItemCount(), each.rows);
        EXPECT_EQ(list->getItem(0)->getContentSize(), each.row);
        for (int index = 0; index < 7; ++index) {
            EXPECT_EQ(gridThumb(list, index)->getPosition(), each.places[index]) << index;
            EXPECT_EQ(gridThumb(list, index)->getParent(), list->getItem(index / each.options.columns)) << index;
        }
    }
}

TEST_F(Thumbnails, DetailsAreThoseOfTheOwnedPieceOrElseOfTheMaster) {
    show<PopupEquipInfoNode>()->loadUserEquip("ノラフク詳細", kWornHat);
    game.expect("lblLevel", "10 / 10");
    game.expect("lblAtk", "75");
    game.expect("lblSkillName", "なし");
    // Without an owned piece the level starts at 1 and atk is the master's 30, not the 75 of the
    // worn hat.
    show<PopupEquipInfoNode>()->load("ノラフク詳細", kHat);
    game.expect("lblLevel", "1 / 10");
    game.expect("lblAtk", "30");

    show<EquipCellNode>()->showEquipUserInfo(kSpareHat);
    game.expect("txtClothLv", "9");
    game.expect("txtClothSense", "30");
    show<EquipCellNode>()->showNoneEquipInfo(EquipType::Body);
    game.expect("txtNoneEquip");
    game.expectNo("detailInfoNode");

    show<PopupItemInfoNode>()->loadUserItem("素材詳細", kCarrot);
    game.expect("lblHaveNum", "所持数 5 / 9,999,999");
    game.expect("lblGetItem", "裏庭 で収穫");
    game.wait(0.5f);
    game.shot("item-info");
    // The egg has a master row but no owned row, which reads as not yet obtained rather than as a
    // count of 0.
    show<PopupItemInfoNode>()->loadUserItem("素材詳細", kEgg);
    game.expect("lblHaveNum", "未入手");
    game.expect("lblGetItem", "オツカイ で入手");
}

TEST_F(Thumbnails, AnItemsCountIsGroupedInFullAndReadAgainstTheCapOfItsPicture) {
    const struct {
        Id item;
        int count;
        const char* line;
    } cases[] = {
        {kCarrot, 1500, "所持数 1,500 / 9,999,999"},
        {kCarrot, 12'345'678, "所持数 12,345,678 / 9,999,999"},
        // A ticket is pictured as a material too, and its count is not cut to the hundred that a ticket shows.
        {20001, 150, "所持数 150 / 9,999,999"},
    };
    game.allowMissing("material/mtrl_20001");  // The ticket has no material picture.
    // 12,345,678 is above the cap and must still be written in full, so the cap is only shown
    // beside the count.
    for (const auto& [item, count, line] : cases) {
        fill<TItemDao>({{{"item_id", item}, {"item_num", count}}});
        show<PopupItemInfoNode>()->loadUserItem("素材詳細", item);
        game.expect("lblHaveNum", line);
    }
}

TEST_F(Thumbnails, AQuestionIsDecidedOnlyByYesAndAResultByAnyClosing) {
    // Sets onDecided after the popup is shown, then waits a second before the caller presses a
    // button.
    const auto ask = [this] {
        auto* question = show<PopupThumbTwoBtnNode>();
        question->showEmphasis(ThumbType::Material, kCarrot, "をあげますか？", Sound::SE_NONE);
        question->showShine3Effect();
        question->onDecided = note("yes");
        game.expect("txtItemName", "にんじん");
        game.wait(1);
        return question;
    };
    ask();
    game.shot("thumb-question");
    game.tap("btnLeft");
    game.expectNo("txtMsg");
    EXPECT_EQ(heard, "");

    auto* result = show<PopupThumbOneBtnNode>();
    result->show(ThumbType::TollCoin, 10002, "もらいました", Sound::SE_NONE);
    result->showShine1Effect();
    result->showShine2Effect();
    result->onDecided = note("ok");
    game.wait(1);
    game.shot("thumb-result");
    // Held weakly because the node may be freed when its popup closes; the check below accepts it
    // either freed or taken off its parent.
    const WeakRef<PopupThumbOneBtnNode> shell = result;
    result->getPopupNode()->closePopupByBackKey();
    game.expectNo("txtMsg");
    // Once its popup has gone, so has the node that held it.
    game.wait(1.5f);
    EXPECT_TRUE(!shell.get() || !shell.get()->getParent());

    // Back inside the tutorial, the question can only be answered with yes: the left button is
    // disabled and the cursor points at the right one.
    UserData::getInstance()->setTutorialCheckPoint(5);
    EXPECT_FALSE(find<Button>(ask(), "btnLeft")->isEnabled());
    game.expect("btnRight/tutorialCellCursol");
    game.tap("btnRight");
    game.expectNo("txtMsg");
    // The "ok" came from closing the result by the back key, and the first question, left by its
    // other button, added nothing.
    EXPECT_EQ(heard, "okyes");
}

}  // namespace
}  // namespace Scenes
