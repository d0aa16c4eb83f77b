/*
 * Drives the cat detail and gallery screens through a scripted game and checks what the player
 * sees, what is requested and what the local records hold. The fixture tests share one pattern:
 * pick a cat and a tab, tap nodes by path, then compare widgets, requests or the stored character
 * row. Two of them go on through a restart or a rebuilt tab, since a choice on screen, a committed
 * choice and a reloaded one can differ. The last test needs no fixture: it crosses a table of
 * moments with a shared list of disturbances, starts a new game for each pair, and compares the
 * wardrobe before and after a restart.
 */
#include <gtest/gtest.h>

#include "data/UserData.h"
#include "data/master/MConstant.h"
#include "data/player/TCostume.h"
#include "data/player/TEquip.h"
#include "driver/Driver.h"
#include "engine/scene/Director.h"
#include "framework/anim/SSCatNode.h"
#include "net/PlatformUtils.h"
#include "scenes/StepGaps.h"
#include "scenes/cat/CatDetailProfNode.h"
#include "scenes/cat/CatListTopScene.h"
#include "server/LocalServer.h"

namespace {

using namespace Scenes;
using namespace DataBase;

class CatTest : public testing::Test {
protected:
    // The cat id is set before the tab is shown. Some tests call this again with the detail screen
    // already up, where the scene id alone cannot tell the new screen from the old one, so a
    // second passes before the id is checked.
    void open(Id charId, DetailType tab) {
        CatListApi::getInstance()->setCharId(charId);
        showDetailTab(tab);
        game.wait(1);
        game.untilScene(SceneId::CAT_DETAIL);
    }

    // The cast is to a reference, so a node of another type throws std::bad_cast and ends the test
    // instead of yielding null.
    template <class T>
    T& shown(std::string_view path) {
        return dynamic_cast<T&>(*game.until(path));
    }

    bool isEnabled(std::string_view path) { return shown<Widget>(path).isEnabled(); }

    std::string pictureOn(std::string_view catPath, std::string_view cell) {
        return shown<SSCatNode>(catPath).getView()->getPlayer()->getTexture(cell)->getPath();
    }

    // Reads the stored row, not the screen, so a test can tell a mere preview from a committed
    // change.
    static TCharacter cat(Id charId) { return TCharacterDao::getInstance()->selectById(charId); }

    // GoogleTest builds a new fixture for each test, so each one starts with its own game and a
    // returning player.
    drive::Driver game{{.player = drive::Player::Returning}};
};

TEST_F(CatTest, ACatWearsItsNewClothesAndCostumeInTheGardenAlsoAfterARestart) {
    open(1, DetailType::Equip);
    // Taking the clothes off needs no btnOk: the request with an empty list follows this tap
    // directly.
    game.tap("btnRemove");
    game.expectRequest("char/equip", {{"char_id", "1"}, {"equips", "[]"}});
    game.expectNo("nodeBody/btn");

    // A second tap takes a piece off again.
    game.tap("ItemThumbNode0/btn");
    game.tap("ItemThumbNode0/btn");
    // On and off again leaves the empty outfit that was just committed, so there is nothing to
    // confirm.
    EXPECT_FALSE(isEnabled("btnOk"));
    for (const char* cell : {"ItemThumbNode3/btn", "ItemThumbNode4/btn", "ItemThumbNode5/btn"}) game.tap(cell);
    game.expect("itemDetail/lblName", "ほしのステッキ");
    // The three pieces are only tried on so far; the record keeps 0 until btnOk.
    EXPECT_EQ(cat(1).equip_head, 0);
    const auto outfitOf = [this](std::string_view path) {
        return std::array{pictureOn(path, "eq_head"), pictureOn(path, "eq_body"), pictureOn(path, "eq_hand")};
    };
    // Kept as strings by value, so it can still be compared once this screen and its nodes are
    // gone.
    const auto outfit = outfitOf("sSCatNode");
    // Without this check, three bare textures that never change would satisfy the comparisons
    // further down.
    for (const std::string& picture : outfit) EXPECT_NE(picture.find("Anim/equip/"), std::string::npos);
    game.tap("btnOk");
    game.expect("nodeHat/btn");
    EXPECT_FALSE(isEnabled("btnOk"));

    game.tap("btnWear");
    game.tap("CatDetailHitohukuCellNode1/btnClick");
    game.tap("btnOk");
    game.expectRequest("char/costume", {{"char_id", "1"}, {"costume_id", "12"}});
    game.tap("btnHome");
    // The costume changed after the outfit was noted, so equality here also shows that a new
    // costume leaves the equipment pictures alone.
    EXPECT_EQ(outfitOf("sSCatNode1"), outfit);

    game.restart();
    game.login();
    EXPECT_EQ(outfitOf("sSCatNode1"), outfit);
    EXPECT_EQ(cat(1).costume_id, 12);
}

TEST_F(CatTest, TheCostumeTabKeepsItsStateAfterACommitAndThePreviousCostumeCanBeChosenAgain) {
    open(1, DetailType::Costume);
    game.tap("CatDetailHitohukuCellNode1/btnClick");
    game.tap("btnOk");
    game.expectRequest("char/costume", {{"costume_id", "12"}});
    EXPECT_EQ(cat(1).costume_id, 12);
    // Until the tab is built again it measures the choice against the costume that she wore when it was built.
    EXPECT_TRUE(isEnabled("btnOk"));
    game.tap("btnOk");
    game.expectRequest("char/costume", {{"costume_id", "12"}});
    // The default is the costume from when the tab was built, 11. It equals the tab's baseline, so
    // btnOk goes off although the record already says 12.
    game.tap("btnDefault");
    EXPECT_FALSE(isEnabled("btnOk"));

    // Building the tab again moves the baseline to 12. Now the default, 11, counts as a change and
    // can be sent.
    open(1, DetailType::Costume);
    EXPECT_FALSE(isEnabled("btnOk"));
    game.tap("btnDefault");
    game.tap("btnOk");
    game.expectRequest("char/costume", {{"costume_id", "11"}});
}

TEST_F(CatTest, EachArrowTapMovesTheStripByOneCat) {
    // Adds eleven cats, ids 9 to 19, before the screen opens, so that the strip is long enough for
    // twelve steps. Only the id is filled in, and missing icons are allowed for below.
    for (Id charId = 9; charId < 20; ++charId) {
        MCharacter extra;
        extra.char_id = charId;
        MCharacterDao::getInstance()->updateEntity(extra);
    }
    game.allowMissing("icon_chara_");
    open(1, DetailType::Profile);
    // One cat takes 90.3 units and the container moves to negative x, so with cat 2 first the
    // expected position is -180.6. The wait lets the movement end before it is measured.
    const auto expectFirstAfter = [this](const char* arrow, int first) {
        game.tap(arrow);
        game.wait(0.3f);
        EXPECT_NEAR(shown<ListView>("listViewChar").getInnerContainerPosition().x, -90.3 * first, 0.1);
    };
    constexpr int kLast = 12;
    // Runs one tap past the end: the twelfth and thirteenth taps both expect 12 cats, or -1083.6.
    for (int first = 1; first <= kLast + 1; ++first) expectFirstAfter("btnLeft/btn", std::min(first, kLast));
    // Likewise one tap past the start, where -1 is held at 0.
    for (int first = kLast - 1; first >= -1; --first) expectFirstAfter("btnRight/btn", std::max(first, 0));

    // From between two cats, forward goes to the one after the cat partly out of view, and back to the one before
    // the cat partly in view.
    const auto standBetween = [this](float items) { shown<ListView>("listViewChar").jumpTo({-90.3f * items, 0}); };
    // Rounding to the nearest cat before stepping would fail both cases: 1.6 would become 2 and go
    // on to 3, and 2.4 would become 2 and go back to 1.
    standBetween(1.6f);
    expectFirstAfter("btnLeft/btn", 2);
    standBetween(2.4f);
    expectFirstAfter("btnRight/btn", 2);
}

TEST_F(CatTest, TabsCopeWithNoLevelNoCostumeAndNoSound) {
    constexpr Id kStranger = 8;
    // Muted before the voice button is tapped, because the tap is expected to answer with the mute
    // notice.
    Network::PlatformUtils::getInstance()->setVolumeVoice(0);
    open(kStranger, DetailType::Profile);
    EXPECT_EQ(shown<LoadingBar>("loadingBarGoro").getPercent(), 0);
    game.tap("btnVoice");
    game.expect("txtContents", "ミュート");

    open(kStranger, DetailType::Costume);
    game.expectNo("CatDetailHitohukuCellNode0");
    EXPECT_FALSE(isEnabled("btnOk"));
    EXPECT_FALSE(isEnabled("btnDefault"));
}

TEST_F(CatTest, OnlyTheShownTabLooksChosenAndTheNavigatorsClosedTabsAreGrey) {
    const Id navigator = MConstantDao::getInstance()->getNaviCharId();
    enum class Look { Open, Chosen, Closed };
    struct Case {
        Id charId;
        DetailType shown;
        // The order must match kDetailButtons, as both are read with the same index.
        std::array<Look, 4> looks;  // profile, costume, clothes, album
    };
    using enum Look;
    const Case cases[] = {
        {navigator, DetailType::Profile, {Chosen, Closed, Closed, Closed}},
        {1, DetailType::Profile, {Chosen, Open, Open, Open}},
        {1, DetailType::Costume, {Open, Chosen, Open, Open}},
        {1, DetailType::Album, {Open, Open, Open, Chosen}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(fmt::format("cat {}, tab {}", test.charId, static_cast<int>(test.shown)));
        open(test.charId, test.shown);
        for (std::size_t i = 0; i < test.looks.size(); ++i) {
            const char* name = kDetailButtons[i].first;
            SCOPED_TRACE(name);
            const auto& tab = shown<Button>(fmt::format("nodeMenu/{}", name));
            const Look look = test.looks[i];
            // Chosen and closed tabs are both disabled; the texture and the disabled colour tell
            // them apart. A chosen tab keeps white as its disabled colour, so it is not greyed,
            // while its label is.
            EXPECT_EQ(tab.isEnabled(), look == Open);
            EXPECT_EQ(tab.getTexturePath(), look == Chosen ? "Img/Common/bg_tab_on.png" : "Img/Common/bg_tab_off.png");
            EXPECT_EQ(tab.getDisabledColor(), look == Closed ? Colors::kDisabled : kWhite);
            EXPECT_EQ(shown<BitmapText>(fmt::format("nodeMenu/{}/lbl", name)).getColor(),
                      look == Open ? kWhite : Colors::kDisabled);
        }
    }
}

TEST_F(CatTest, TheGalleryStandsTheNavigatorAtHerOwnSizes) {
    const Id navigator = MConstantDao::getInstance()->getNaviCharId();
    // Chosen before the gallery opens, so the navigator is the cat at the front in the first round
    // of checks.
    CatListApi::getInstance()->setCharId(navigator);
    game.goTo(SceneId::CAT_LIST_TOP);
    game.expect("txtName", "すず");
    const auto figure = [this](Id charId) -> Node& { return shown<Node>(fmt::format("StandChara{}Node", charId)); };
    struct Case {
        Id charId;
        // ringScale applies while another cat is at the front, frontScale while this one is.
        float ringScale, frontScale, y;
    };
    for (const Case& cat : {Case{navigator, 1.3f, 1.45f, -330}, Case{1, 0.9f, 1.05f, 0}}) {
        SCOPED_TRACE(cat.charId);
        EXPECT_FLOAT_EQ(figure(cat.charId).getPositionY(), cat.y);
        EXPECT_FLOAT_EQ(figure(cat.charId).getScale(), cat.charId == navigator ? cat.frontScale : cat.ringScale);
    }
    game.tap("StandChara1Node/btnChara");
    game.expect("txtName", "きなこ");
    // The two have changed places: the navigator drops from 1.45 to 1.3, and cat 1 grows from 0.9
    // to 1.05.
    EXPECT_FLOAT_EQ(figure(navigator).getScale(), 1.3f);
    EXPECT_FLOAT_EQ(figure(1).getScale(), 1.05f);
}

TEST_F(CatTest, TheGalleryDoesNothingBeforeItsRingStands) {
    // The scene is created but never made the running one, so these calls reach it before its ring
    // exists. The test passes if they return and no circleNode has appeared.
    const RefPtr<CatListTopScene> gallery = CatListTopScene::createScene();
    gallery->sendApi();
    gallery->getView()->setCharaInfo();
    gallery->getView()->autoRotate(1);
    game.wait(0.1f);
    EXPECT_FALSE(probe(gallery, "circleNode"));
}

/// What the cat screens change, as the device has it.
std::string wardrobe() {
    // Packs the state into one string, so a single comparison covers it and a failure prints every
    // value.
    const TCharacter cat = TCharacterDao::getInstance()->selectById(1);
    return fmt::format("head {}, body {}, weapon {}, costume {}, favourite {}", cat.equip_head, cat.equip_body,
                       cat.equip_weapon, cat.costume_id, CommonData::UserData::getInstance()->getFavoriteCharId());
}

// One row of the table below. Each case runs lead, taps the node, waits for isIn, applies the
// disturbance, then runs finish and expects screen. The functions are plain pointers, so the
// lambdas in the table cannot capture anything.
struct CatMoment {
    const char* name;
    /// From the home to the tap that opens the moment.
    void (*lead)(drive::Driver&);
    const char* tapped;
    /// The moment, and the screen that the player goes on from.
    bool (*isIn)();
    void (*finish)(drive::Driver&);
    SceneId screen;
};

// Needs no extra wait, unlike the fixture's open: each lead runs in a new game that has not shown
// the detail screen yet.
void toTheCat(drive::Driver& game, DetailType tab) {
    CatListApi::getInstance()->setCharId(1);
    showDetailTab(tab);
    game.untilScene(SceneId::CAT_DETAIL);
}

bool isAnswering() { return UtilScene::isLoadingAnim(); }

// Dressing, the costume, the gallery's favourite and a story from the album: from the tap to the answer or the switch
// that follows, the back key, a tap on the home button's place and a trip to the background change nothing; the screen
// takes touches afterwards, and the device keeps what the server has.
TEST(CatMoments, LeaveTheScreenWorkingAndTheWardrobeAsTheServerHasIt) {
    const CatMoment moments[] = {
        {"while the clothes are answered",
         [](drive::Driver& game) {
             toTheCat(game, DetailType::Equip);
             game.tap("btnRemove");
             for (const char* cell : {"ItemThumbNode3/btn", "ItemThumbNode4/btn"}) game.tap(cell);
         },
         "btnOk", isAnswering, [](drive::Driver& game) { game.expect("nodeHat/btn"); }, SceneId::CAT_DETAIL},
        {"while taking the clothes off is answered", [](drive::Driver& game) { toTheCat(game, DetailType::Equip); },
         "btnRemove", isAnswering, [](drive::Driver& game) { game.expectNo("nodeBody/btn"); }, SceneId::CAT_DETAIL},
        {"while the costume is answered",
         [](drive::Driver& game) {
             toTheCat(game, DetailType::Costume);
             game.tap("CatDetailHitohukuCellNode1/btnClick");
         },
         "btnOk", isAnswering, [](drive::Driver&) {}, SceneId::CAT_DETAIL},
        {"while the favourite is answered",
         [](drive::Driver& game) {
             game.goTo(SceneId::CAT_LIST_TOP);
             game.tap("StandChara2Node/btnChara");
             game.expect("txtName", "ましろ");
         },
         "btnFavorite", isAnswering, [](drive::Driver& game) { game.expectNo("btnFavorite"); }, SceneId::CAT_LIST_TOP},
        {"while the album switches to the story",
         [](drive::Driver& game) {
             toTheCat(game, DetailType::Album);
             game.tap("list/#0");
         },
         "=はい", [] { return engine::Director::getInstance()->isInTransition(); },
         [](drive::Driver& game) {
             game.untilScene(SceneId::STORY);
             game.tap("btnSkip");
             game.untilScene(SceneId::CAT_DETAIL);
         },
         SceneId::CAT_DETAIL},
    };
    for (const CatMoment& moment : moments) {
        for (const gaps::Disturbance& disturbance : gaps::kDisturbances) {
            gaps::runCase(fmt::format("{} {}", disturbance.name, moment.name), [&] {
                // A new game for each pair keeps one case's clothes, costume or favourite from
                // reaching the next.
                drive::Driver game{{.player = drive::Player::Returning}};
                moment.lead(game);
                // Measured before the tap, because the disturbance needs the place of the button
                // even if something covers it by then.
                const Vec2 home = game.until("btnHome")->getWorldBox().center();
                gaps::tapAndGoOn(game, moment.tapped);
                // Throws instead of noting a failure, since a disturbance outside its moment would
                // prove nothing.
                if (!game.runUntil(moment.isIn)) throw std::runtime_error("no such moment");
                disturbance.apply(game, home);

                moment.finish(game);
                game.wait(1);
                EXPECT_FALSE(UtilScene::isLoadingAnim());
                EXPECT_FALSE(UtilScene::getTopPopupNode());
                EXPECT_EQ(UtilScene::getInstance()->getNowSceneId(), moment.screen);
                // Taken after the moment has finished and before the restart, so the last
                // comparison shows whether a new login brings back the same wardrobe.
                const std::string kept = wardrobe();
                game.tap("btnHome");
                game.untilScene(SceneId::HOME);
                game.restart();
                game.login();
                EXPECT_EQ(wardrobe(), kept);
            });
        }
    }
}

}  // namespace
