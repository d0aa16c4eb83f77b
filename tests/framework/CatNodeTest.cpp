/*
 * Exercises the cat node on a bare stage, from its motions and equipment pictures to touches,
 * strolls, balloons and the order icon. Tests fill the data tables with CSV text or single records
 * first, then create a cat and let the stage run for some seconds. The wall clock is separate from
 * that running time: it reads the fixture's `now` and moves only when a test changes it. The base
 * class ends each test by requiring that no complaints were collected.
 */
#include "data/player/TEquip.h"
#include "data/player/TMission.h"
#include "engine/base/Clock.h"
#include "engine/base/Random.h"
#include "framework/AnimationStage.h"
#include "framework/anim/SSCatNode.h"
#include "net/HomeApi.h"

namespace Scenes {
namespace {

using namespace DataBase;
using AnimType = SSCatView::AnimType;

class CatNode : public AnimationStage {
protected:
    // The clock source captures `this`, so a later change to `now` is seen at once. A fixed seed
    // makes the random choices repeat from run to run, and OpenAL's null driver spares the tests a
    // sound device.
    void SetUp() override {
        AnimationStage::SetUp();
        setenv("ALSOFT_DRIVERS", "null", 1);
        Clock::setSource([this] { return now; });
        Random::seed(1);
    }

    // The source must be emptied here, because its lambda points into this fixture, which is
    // destroyed after the test.
    void TearDown() override {
        AnimationStage::TearDown();
        Clock::setSource({});
    }

    template <class Dao>
    static void load(std::string_view csv) {
        Dao::getInstance()->resetEntities(CsvReader(csv));
    }

    // Records add up over several calls: the equipment test receives serials 7 and 8 one after the
    // other and expects the cat to wear both.
    template <class Dao>
    static void receive(const ValueMap& record) {
        Dao::getInstance()->updateEntities({record});
    }

    SSCatNode* showCat(Id id = 1) {
        auto* cat = show<SSCatNode>();
        cat->createCat(id, true);
        return cat;
    }

    // "(silent)" means that there is no balloon text at all. An empty string is a different
    // answer, a balloon with nothing in it, and the interval test counts on telling them apart.
    static std::string speech(const Node* cat) {
        const auto* text = probe<Text>(cat, "txtMsg");
        return text ? text->getString() : "(silent)";
    }

    double now = 1'000'000;
};

TEST_F(CatNode, EveryCatHasEveryMotionAndOnlyTheErrandsOnesCarryAnEvent) {
    for (const Id id : {1, 2, 3, 4, 5, 6, 7, 8, 1000}) {
        SSCatNode* cat = showCat(id);
        EXPECT_EQ(pictureIn(cat, "face_6"), fmt::format("Anim/cat_parts/{}/face_6.png", id));
        std::string heard;
        int type = 0;
        cat->onUserData = [&](auto...) { heard += "!"; };
        cat->onAnimEnd = [&] { heard += fmt::format("{} ", type); };
        // `type` is captured by reference, so each ending is noted under the number being played.
        // The nine seconds must outlast the motion, or its ending would be filed under the next
        // number. Numbers 0 and 16 leave no ending, and for 11 to 13 the event's "!" comes before
        // the end.
        for (; type <= 16; ++type) {
            cat->playAnim(static_cast<AnimType>(type), false);
            run(9);
        }
        EXPECT_EQ(heard, "1 2 3 4 5 6 7 8 9 10 !11 !12 !13 14 15 ");
        cat->removeFromParent();
    }
}

TEST_F(CatNode, WearsWhatThePlayerGaveIt) {
    load<MEquipDao>("equip_id,group_id,type\n1012,1,2\n1063,6,3");
    receive<TEquipDao>({{"serial_id", 7}, {"equip_id", 1012}});
    receive<TEquipDao>({{"serial_id", 8}, {"equip_id", 1063}});
    // The character holds serial numbers, not equipment ids. Head serial 7 leads to equipment
    // 1012, whose group 1 and type 2 give `1_2_1012.png`. Serial 99 belongs to no received record,
    // so the hand falls back to the default picture.
    receive<TCharacterDao>({{"char_id", 1}, {"equip_head", 7}, {"equip_body", 8}, {"equip_weapon", 99}});
    SSCatNode* cat = showCat();
    EXPECT_EQ(pictureIn(cat, "eq_head"), "Anim/equip/1_2_1012.png");
    EXPECT_EQ(pictureIn(cat, "eq_l_arm"), "Anim/equip/6_3_1063_1.png");
    EXPECT_EQ(pictureIn(cat, "eq_hand"), "Img/Common/default.png");

    // Equipment id 0 undresses the slot, and a body piece covers three cells, so both arms must
    // change along with the body.
    cat->setEquip(EquipType::Body, 0, 6);
    for (const char* cell : {"eq_body", "eq_l_arm", "eq_r_arm"})
        EXPECT_EQ(pictureIn(cat, cell), "Img/Common/default.png");

    SSCatNode* stranger = showCat(2);
    // The CSV has no row for 1091: the 9 passed here opens the file name and a 1 stands in the
    // place of the type. The call without arguments that follows must leave this picture alone.
    stranger->setEquip(EquipType::Hand, 1091, 9);
    stranger->setEquip();
    EXPECT_EQ(pictureIn(stranger, "eq_hand"), "Anim/equip/9_1_1091.png");
}

TEST_F(CatNode, TellsTapsFromDragsAndHolds) {
    SSCatNode* cat = showCat(3);
    std::string heard;
    cat->onTap = [&](Id id) { heard += fmt::format("tap{}", id); };
    cat->onLongPress = [&](Id id) { heard += fmt::format("hold{}", id); };
    tap(kMiddle);
    EXPECT_EQ(heard, "");

    cat->setCatTouchEnable(true);
    struct Case {
        float seconds, moved;
        const char* heard;
    };
    // Moving 19 points is still a tap, 20 is nothing. A hold is reported after ten seconds even if
    // the finger then moves 30 points, while 9.9 seconds still make a tap.
    for (const Case& touch : {Case{0, 19, "tap3"}, Case{0, 20, ""}, Case{10.1f, 0, "hold3"}, Case{10.1f, 30, "hold3"},
                              Case{9.9f, 0, "tap3"}}) {
        EventDispatcher::getInstance()->touchBegan(0, kMiddle);
        run(touch.seconds);
        EventDispatcher::getInstance()->touchEnded(0, kMiddle + Vec2(touch.moved, 0));
        // Running past the ten seconds after the release would bring out a hold that was not
        // cancelled.
        run(11);
        EXPECT_EQ(std::exchange(heard, ""), touch.heard) << touch.seconds << " s, " << touch.moved << " points";
    }

    // Both cats stand on the same spot and the front one has no callback. The first tap passes
    // through to cat 3, the second is swallowed, so "tap3" is heard once.
    SSCatNode* inFront = showCat(4);
    inFront->setCatTouchEnable(true);
    tap(kMiddle);
    inFront->setSwallowTouches(true);
    tap(kMiddle);
    EXPECT_EQ(heard, "tap3");
}

TEST_F(CatNode, FadesInAndLeavesWhenItsStayIsOver) {
    const WeakRef<SSCatNode> cat = showCat();
    int releases = 0;
    cat->onRelease = [&](Id) { ++releases; };
    // The stay ends by the wall clock, so the 1.5 seconds run below use up none of its 60.
    cat->showTimer(static_cast<UnixTime>(now) + 60);
    EXPECT_FALSE(playerOf(cat.get()).isVisible());
    run(1.5f);
    EXPECT_TRUE(playerOf(cat.get()).isVisible());
    EXPECT_EQ(playerOf(cat.get()).getOpacity(), 255);
    EXPECT_EQ(releases, 0);

    now += 60;
    run(0.8f);
    ASSERT_TRUE(cat);
    EXPECT_LT(playerOf(cat.get()).getOpacity(), 255);
    run(2);
    EXPECT_FALSE(cat);
    EXPECT_EQ(releases, 1);

    // A stay that is already over when the timer starts ends within half a second, sooner than the
    // fade above, where the cat was still there after 0.8 seconds.
    const WeakRef<SSCatNode> late = showCat();
    late->showTimer(static_cast<UnixTime>(now));
    run(0.5f);
    EXPECT_FALSE(late);
}

TEST(CatStroll, StaysNearHomeAndInsideTheWindow) {
    struct Case {
        float x, homeX, parentX;
        bool preferRight, right;
        float toX;
    };
    // A stroll is 90 long. From 51 a step right would end 141 from home, so the cat turns left to
    // -39 against its preference. The window leaves a margin of 100: under a parent at 1200 the
    // walk stops at 34, since 1200 + 34 = 1334 - 100. From 80 under a parent at 0 the cat stands
    // inside the margin and walks right to 170, although that leads away from home.
    for (const Case& c :
         {Case{0, 0, 600, true, true, 90}, Case{0, 0, 600, false, false, -90}, Case{51, 0, 600, true, false, -39},
          Case{-51, 0, 600, false, true, 39}, Case{0, 0, 120, false, false, -20}, Case{0, 0, 1200, true, true, 34},
          Case{80, 0, 0, true, true, 170}}) {
        const auto stroll = SSCatView::planStroll(c.x, c.homeX, c.parentX, 1334, 3, c.preferRight);
        EXPECT_EQ(std::pair(stroll.right, stroll.toX), std::pair(c.right, c.toX)) << c.x << " under " << c.parentX;
    }
}

TEST_F(CatNode, AFedCatKeepsBusyWithMoreMotionsTheMoreItLikedTheFood) {
    using Names = std::set<std::string>;
    const std::pair<int, Names> cases[] = {{6, {"all/wait"}},
                                           {1, {"all/wait", "all/walk", "all_2/akubi"}},
                                           {2, {"all/wait", "all/walk", "all_2/akubi", "all_2/nobi", "5/a"}},
                                           {3, {"all/wait", "all/walk", "all_2/akubi", "all_2/nobi", "5/a", "5/b"}}};
    for (const auto& [liking, expected] : cases) {
        SSCatNode* cat = showCat(5);
        cat->playFoodMotion(static_cast<SSCatView::FoodMotionType>(liking));
        Names seen;
        // Motions are picked at random, so the cat is sampled each second for five minutes to let
        // every possible one turn up. Wherever it moved between two samples, it must be flipped
        // exactly when it went right.
        for (int second = 0; second < 300; ++second) {
            const float x = cat->getPositionX();
            run(1);
            seen.insert(playerOf(cat).getAnimationName());
            if (cat->getPositionX() != x) {
                EXPECT_EQ(playerOf(cat).isFlippedX(), cat->getPositionX() > x);
            }
        }
        EXPECT_EQ(seen, expected);
        cat->removeFromParent();
    }
}

TEST(CatFoodMotions, ComeInTheirOrderForEachLiking) {
    // The numbers are `AnimType` values, and here their order counts, unlike in the set above.
    // Liking 3 adds motion 4 to those of liking 2, and 5 gives the same list as 3. Liking 6 has
    // none, which is why that cat only waits.
    const std::pair<int, std::vector<int>> cases[] = {
        {0, {}}, {1, {1, 15}}, {2, {1, 14, 15, 3}}, {3, {1, 14, 15, 3, 4}}, {5, {1, 14, 15, 3, 4}}, {6, {}}};
    for (const auto& [liking, expected] : cases) {
        std::vector<int> motions;
        for (const AnimType motion : SSCatView::getFoodMotions(static_cast<SSCatView::FoodMotionType>(liking))) {
            motions.push_back(static_cast<int>(motion));
        }
        EXPECT_EQ(motions, expected) << liking;
    }
}

TEST_F(CatNode, ASecondBalloonReplacesTheFirstAndGetsItsOwnFiveSeconds) {
    SSCatNode* cat = showCat();
    cat->setScale(2);
    cat->showBalloon("ねむい");
    run(3);
    cat->flipCat();
    cat->showBalloon("おはよう");
    // By now 7.9 seconds have passed since the first balloon, so its own timer would have removed
    // the text. The second is 4.9 seconds old and goes during the next second. Its scale of 0.5
    // cancels the cat's scale of 2.
    run(4.9f);
    EXPECT_EQ(speech(cat), "おはよう");
    EXPECT_EQ(find(cat, "catBalloon")->getScale(), 0.5f);
    EXPECT_FALSE(find(cat, "imgTail")->isVisible());
    run(1);
    EXPECT_EQ(speech(cat), "(silent)");
}

TEST_F(CatNode, SpeaksAtItsOwnIntervalWithTheWordsOfTheHour) {
    load<MCharacterDao>("char_id,word_interval\n1,8\n2,0");
    load<MCharacterWordsDao>("word_id,char_id,word_type,message\n1,1,1,any\n2,1,2,noon\n3,1,4,night\n4,2,1,other");
    Network::HomeApi::getInstance()->setTimeType(TimeType::Night);
    SSCatNode* cat = showCat();
    SSCatNode* withoutInterval = showCat(2);
    cat->showBalloon();
    withoutInterval->showBalloon();
    std::set<std::string> said;
    for (int round = 0; round < 40; ++round) {
        // With an interval of 8 the cat speaks at 8, 16, 24 and so on, for five seconds each. The
        // checks fall at 7 and 9, then at 15 and 17, so each round meets one silence and one
        // balloon.
        run(round == 0 ? 7 : 6);
        EXPECT_EQ(speech(cat), "(silent)");
        run(2);
        said.insert(speech(cat));
    }
    // Word type 1 fits every hour and type 4 the night. The noon word and the other cat's word
    // must not appear, and an empty balloon is among the choices.
    EXPECT_EQ(said, (std::set<std::string>{"", "any", "night"}));
    EXPECT_EQ(speech(withoutInterval), "(silent)");
}

TEST_F(CatNode, ShowsTheOrderIconUntilTheOrderIsCompleted) {
    load<MCharacterMissionDao>("char_id,level,mission_id\n1,1,30");
    load<MMissionDao>("mission_id\n30");
    receive<TCharacterDao>({{"char_id", 1}, {"level", 1}});
    SSCatNode* cat = showCat();
    cat->showMissionIcon();
    EXPECT_FALSE(probe(cat, "iconOrderFukidasi"));
    for (const MissionStatus status : {MissionStatus::InProgress, MissionStatus::Achieved, MissionStatus::Completed}) {
        receive<TMissionDao>({{"mission_id", 30}, {"status", static_cast<int>(status)}});
        cat->showMissionIcon();
        // The count stays at three through repeated calls, so the icon is reused rather than added
        // again, and completion hides it without removing it.
        EXPECT_EQ(cat->getChildrenCount(), 3u);
        EXPECT_EQ(find(cat, "iconOrderFukidasi")->isVisible(), status != MissionStatus::Completed);
    }
}

}  // namespace
}  // namespace Scenes
