/*
 * Plays the framework's animation nodes on a stage and checks which animations run, which pictures
 * their parts show and what blocks touches. A node is shown, given pictures or a file, played, and
 * then asked through its player or view for the resulting state. The chained playback goes through
 * the end callback, so it covers both the order of a list and its stopping point. Missing pictures
 * are noted in a shared string that a test empties once it has compared it.
 */
#include "framework/AnimationStage.h"
#include "framework/anim/SSCatDlNode.h"
#include "framework/anim/SSEffectNode.h"
#include "framework/anim/SSFoodNode.h"
#include "framework/anim/SSGachaNode.h"
#include "framework/anim/SSGrowEffectNode.h"
#include "framework/anim/SSLoadingNode.h"
#include "framework/anim/SSPresentNode.h"
#include "framework/anim/SSTitleNode.h"
#include "framework/anim/SSUpgradeNode.h"

namespace Scenes {
namespace {

constexpr auto kHatPicture = "Img/Thumb/l/equip/1_1012_2.png";

class AnimationNodes : public AnimationStage {
protected:
    /// Chains the animations 0, 1, ... from the end callback, as the screens do, and gives the names of those that
    /// ended.
    template <class AnimType>
    std::string playInTurn(auto* node) {
        std::string ended;
        int index = 0;
        node->onPlayEnd = [&](PartPlayer* player) {
            ended += player->getAnimationName() + " ";
            // Starts the next animation from inside the callback of the last. Past the end of the
            // list nothing more is expected to play, so the callback is not raised again and the
            // chain stops.
            node->playAnim(static_cast<AnimType>(++index), 1);
        };
        node->playAnim(AnimType(), 1);
        run(30);
        // The callback refers to the locals above, so it must be taken off before they go.
        node->onPlayEnd = nullptr;
        return ended;
    }
};

TEST_F(AnimationNodes, EachListPlaysToItsEndAndNoFurther) {
    EXPECT_EQ(playInTurn<SSPresentView::PresentAnimType>(show<SSPresentNode>()),
              "prsnt_build/anime_1 prsnt_build/anime_2 ");
    EXPECT_EQ(playInTurn<SSUpgradeView::UpgradeAnimType>(show<SSUpgradeNode>()), "kyouka/anime ");
    EXPECT_EQ(playInTurn<SSGachaView::GachaAnimType>(show<SSGachaNode>()),
              "gatsha/anime_1 gatsha/anime_2 gatsha/anime_3 gatsha/anime_4_tan_1 gatsha/anime_4_ren_1 gatsha/anime_5_1 "
              "gatsha/anime_5_2 gatsha/anime_5_3 gatsha/anime_5_4 gatsha/anime_5_5 ");
}

TEST_F(AnimationNodes, EitherCookMayTurnUp) {
    std::set<std::string> seen;
    // Which of the two files a new node uses varies, so nodes are made until both have turned up.
    // The limit keeps a node that gives the same one each time from looping forever; the last
    // check then fails.
    for (int tries = 0; tries < 200 && seen.size() < 2; ++tries) {
        auto* food = show<SSFoodNode>();
        const std::string name = food->getView()->getSsbpName();
        if (!seen.insert(name).second) continue;
        food->setItemImage(SSFoodView::ImgType::Material, kHatPicture);
        EXPECT_EQ(pictureIn(food, "mtrl"), kHatPicture);
        EXPECT_EQ(playInTurn<SSFoodView::AnimType>(food), fmt::format("{0}/anime_1 {0}/anime_2 ", name));
    }
    EXPECT_EQ(seen, (std::set<std::string>{"food_build_1", "food_build_2"}));
}

TEST_F(AnimationNodes, TheBestPrizeTakesTheLastSlotAndTheBanner) {
    auto* gacha = show<SSGachaNode>();
    // The grades run from 0 to 4 by slot number, so slots 4 and 9 hold the best one. Even so the
    // banner stays empty, as the check below shows.
    for (int slot = 1; slot <= 12; ++slot) gacha->setItemImage(slot, slot % 5, kHatPicture);
    EXPECT_EQ(pictureIn(gacha, "b_5"), "Anim/gacha/r_1.png");
    EXPECT_EQ(pictureIn(gacha, "5get"), "");

    // Slot 0 is shown in the parts numbered 11, taking over from what the loop put there, and sets
    // the banner. Grade 4 uses the pictures numbered 5.
    gacha->setItemImage(0, 4, kHatPicture);
    EXPECT_EQ(pictureIn(gacha, "f_11"), "Img/Thumb/l/equip/img_eqp_5.png");
    EXPECT_EQ(pictureIn(gacha, "t_11"), "Img/Thumb/l/equip/img_eqp_txt5.png");
    EXPECT_EQ(pictureIn(gacha, "5get"), "Anim/gacha/5get.png");

    gacha->playAnim(SSGachaView::revealOf(5), 1);
    run(5);
    // Hiding slot 0 clears its item in part 11 but leaves the banner visible, and slot 4 is
    // untouched.
    for (const int slot : {0, 3, 12}) gacha->setVisibleItemImage(slot, false);
    for (const auto& [part, opacity] : {std::pair{"i_11", 0}, {"f_3", 0}, {"t_4", 255}, {"5get", 255}}) {
        EXPECT_EQ(playerOf(gacha).getPartState(part)->tint.a, opacity) << part;
    }
}

TEST_F(AnimationNodes, AnUpgradeShowsAStarForEachIngredientAndKeepsItsPictureWhenOneIsMissing) {
    auto* upgrade = show<SSUpgradeNode>();
    upgrade->playAnim(SSUpgradeView::UpgradeAnimType::Upgrade, 1);
    for (int star = 0; star < SSUpgradeView::kStarCount; ++star) upgrade->setVisibleStar(star, star < 1);
    EXPECT_EQ(playerOf(upgrade).getPartState("star", 40)->tint.a, 255);
    EXPECT_EQ(playerOf(upgrade).getPartState("star_1", 40)->tint.a, 0);

    upgrade->setItemImage(SSUpgradeView::UpgradeImgType::Item, 0, kHatPicture);
    // A picture that cannot be found leaves the earlier one in place and adds a complaint.
    upgrade->setItemImage(SSUpgradeView::UpgradeImgType::Item, 0, "none.png");
    EXPECT_EQ(pictureIn(upgrade, "item"), kHatPicture);
    EXPECT_EQ(std::exchange(complaints, ""), "none.png\n");
}

TEST_F(AnimationNodes, AnEffectLoadsAgainButAFieldsEffectOnlyOnce) {
    auto* effect = SSEffectNode::createGlitter();
    // The second load replaces the first, so there is still one child and not two.
    effect->loadFile(SSEffectView::EffectType::Particles);
    effect->playAnim("effect_2/anime", 1);
    EXPECT_EQ(effect->getChildrenCount(), 1u);

    for (const auto& [type, data] : {std::pair{SSGrowEffectView::EffectType::Unlock, "particle"},
                                     {SSGrowEffectView::EffectType::Harvest, "effect_2"}}) {
        auto* field = show<SSGrowEffectNode>();
        // Playing before a file is loaded must do no harm.
        field->playAnim(1);
        field->loadFile(type);
        field->playAnim(1);
        // Has no effect, because the first file loaded stays. The Unlock case shows this: its data
        // is still "particle" afterwards.
        field->loadFile(SSGrowEffectView::EffectType::Harvest);
        EXPECT_EQ(field->getView()->getSsbpName(), data);
    }
}

TEST_F(AnimationNodes, TheLoadingAnimationBlocksTouchesEvenWhileHidden) {
    int touches = 0;
    auto* below = add<Button>();
    below->setContentSize({100, 100});
    below->addTouchEventListener([&](auto...) { ++touches; });
    auto* loading = show<SSLoadingNode>();
    // Hides the picture alone; the node goes on holding back touches until it is removed.
    loading->setVisibleLoadingAnime(false);
    tap({10, 10});
    EXPECT_EQ(touches, 0);
    loading->removeFromParent();
    tap({10, 10});
    EXPECT_GT(touches, 0);
}

TEST_F(AnimationNodes, WhatShowsBeforeTheFirstDownloadShipsWithTheApp) {
    // Starts again with just the bundled folder to search, so whatever the nodes below need must
    // be found there.
    FileUtils::destroyInstance();
    FileUtils::getInstance()->setAssetRoot(std::filesystem::current_path());
    FileUtils::getInstance()->addSearchPath("res");
    auto* title = show<SSTitleNode>();
    title->loadFile();
    title->playAnim("key/kira", 0);
    EXPECT_EQ(playerOf(show<SSLoadingNode>()).getAnimationName(), "maine/1");
    EXPECT_EQ(playerOf(show<SSCatDlNode>()).getAnimationName(), "dl/anime_1");
}

}  // namespace
}  // namespace Scenes
