#include <gtest/gtest.h>

#include "desktop/InputTranslator.h"
#include "driver/Driver.h"
#include "engine/graphics/Image.h"
#include "engine/services/FileUtils.h"
#include "framework/Prelude.h"
#include "platform/Natives.h"
#include "scenes/StepGaps.h"
#include "scenes/home/CameraManager.h"

using namespace Scenes;
namespace fs = std::filesystem;

namespace {

/// The mean difference of a channel between a photo and the screen's pixels from (left, top) on.
int difference(const Image& photo, const Image& screen, int left, int top) {
    constexpr int kStep = 5;
    int sum = 0;
    int count = 0;
    for (int y = 0; y < photo.height; y += kStep) {
        for (int x = 0; x < photo.width; x += kStep, count += 3) {
            const Color a = photo.at(x, y);
            const Color b = screen.at(left + x, top + y);
            sum += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
        }
    }
    return sum / count;
}

struct Camera : testing::Test {
    void open(std::string_view choice) {
        game.runUntil([] { return !UtilScene::isPopupNode(); });
        game.tap("btnCamera");
        game.tap(choice);
        game.wait(1);
    }

    /// Takes a photo of the whole garden and posts it.
    void postToFacebook() {
        open("=全体");
        game.tap({667, 375});
        game.until("SnsNode");
        find<CameraManager>(&game.scene(), "cameraManager")->showPostComfirm(CameraManager::PostType::Facebook);
        game.tap("SnsConfirmNode/btnOk");
    }

    Image saveToAlbum() {
        game.tap("btnHd");
        game.expect("=保存しました。");
        game.tap("=OK");
        game.tap("SnsNode/btnClose");
        const fs::path file = fs::directory_iterator(profile / "phone/album")->path();
        const Image photo = Image::decode(FileUtils::getInstance()->read(file.string()).value()).value();
        fs::remove(file);
        return photo;
    }

    drive::Driver game{{.player = drive::Player::Returning}};
    const fs::path profile = FileUtils::getInstance()->getWritablePath();
};

}  // namespace

TEST_F(Camera, PhotosShowTheGardenAsItIsPannedAndZoomed) {
    constexpr int kAlike = 14;
    const Image unzoomed = game.screenshot();
    desktop::pinch({667, 375}, 2);
    open("=全体");
    const Image inView = game.screenshot();
    game.tap({667, 375});
    const Image whole = saveToAlbum();
    ASSERT_EQ(std::pair(whole.width, whole.height), std::pair(1334, 750));
    EXPECT_LT(difference(whole, inView, 0, 0), kAlike);
    EXPECT_GT(difference(whole, unzoomed, 0, 0), 2 * kAlike);

    // Outside the frame a finger pans; inside it moves the frame, as far as the window's corner.
    open("=一部");
    game.drag({100, 600}, {300, 500});
    game.drag({667, 375}, {20, 20});
    const Image panned = game.screenshot();
    game.tap("btnShutter");
    const Image part = saveToAlbum();
    ASSERT_EQ(std::pair(part.width, part.height), std::pair(640, 360));
    EXPECT_LT(difference(part, panned, 0, 750 - 360), kAlike);
    EXPECT_GT(difference(part, inView, 0, 750 - 360), kAlike);
}

TEST_F(Camera, TakesItsOverlayAlongWhenRemovedWhileThePhotoDevelops) {
    open("=全体");
    game.tap({667, 375});
    ASSERT_TRUE(UtilScene::isLoadingAnim());
    game.scene().removeChildByName("cameraNode");
    EXPECT_FALSE(UtilScene::isLoadingAnim());
}

TEST_F(Camera, APhotoThatCannotBeWrittenIsNotShared) {
    fs::create_directory(profile / Define::Home::SCREENSHOT_IMAGE_NAME_ALL);
    open("=全体");
    game.tap({667, 375});
    game.expect("=保存に失敗しました。");
    game.tap("=OK");
    game.wait(2);
    game.expectNo("SnsNode");
    game.expect("nodeMenu");
}

TEST_F(Camera, TellsOfAFailedSaveAndOfAFacebookPost) {
    postToFacebook();
    game.expect("=Facebookに投稿しました。");
    game.tap("=OK");

    fs::remove(profile / Define::Home::SCREENSHOT_IMAGE_NAME_ALL);
    game.tap("btnHd");
    game.expect("=保存に失敗しました。");
}

// Facebook may confirm a post again long after the camera and its home have gone.
TEST_F(Camera, ALateFacebookConfirmationReachesNothingThatHasGone) {
    postToFacebook();
    game.tap("=OK");
    game.tap("SnsNode/btnCancel");
    for (const SceneId elsewhere : {SceneId::QUEST, SceneId::HOME}) {
        game.goTo(elsewhere);
        platform::natives::finishPost();
        game.wait(1);
        game.expectNo("=" + std::string(Define::Share::FINISH_FACEBOOK));
    }
    game.tap("btnCamera");
    game.expect("popupOption");
}

TEST_F(Camera, AnEmptyLineEndsTheMessage) {
    open("=全体");
    game.tap({667, 375});
    game.tap("btnTxt");
    game.type("にゃあ\n");
    game.expectNo("editBox");
    // The message is taken as it was typed, and the box stays, disabled, beneath the hidden veil.
    EXPECT_EQ(find<Text>(&game.scene(), "txtNow")->getString(), "にゃあ\n\n");
    EXPECT_FALSE(find<EditBox>(&game.scene(), "editBox")->isEnabled());
    EXPECT_TRUE(find<Button>(&game.scene(), "btnTxt")->isEnabled());
}

TEST_F(Camera, OpensTheEditorAtTheTopOfTheWindow) {
    open("=全体");
    game.tap({667, 375});
    game.tap("btnTxt");
    const Rect box = find(&game.scene(), "editBox")->getWorldBox();
    EXPECT_FLOAT_EQ(box.minX(), 0);
    EXPECT_FLOAT_EQ(box.maxY(), 750);
    EXPECT_FLOAT_EQ(box.size.width, 1334);
    EXPECT_FALSE(find<Button>(&game.scene(), "btnTxt")->isEnabled());
    game.shot("camera-editor");
}

namespace {

/// In the garden, or on whatever covers it then.
constexpr engine::Vec2 kFoodSpot{676, 76};

/// A camera that has taken its photo is hidden, and found all the same.
bool isScheduled(const char* name, const char* key) {
    const Node* node = find(UtilScene::getRunningScene(), name);
    return node && node->isScheduled(key);
}

void shareAPhoto(drive::Driver& game) {
    game.runUntil([] { return !UtilScene::isPopupNode(); });
    game.tap("btnCamera");
    game.tap("=全体");
    game.wait(1);
    gaps::tapAndGoOn(game, drive::kMiddle);
}

void confirm(drive::Driver& game, CameraManager::PostType type) {
    shareAPhoto(game);
    game.until("SnsNode");
    find<CameraManager>(&game.scene(), "cameraManager")->showPostComfirm(type);
    gaps::tapAndGoOnAtRest(game, "SnsConfirmNode/btnOk");
}

struct CameraGap {
    const char* name;
    /// Leads to the moment, and tells whether it came.
    bool (*reach)(drive::Driver&);
    /// What the flow shows once it has gone on.
    const char* shows;
};

/// Runs a flow of the camera into its gap, disturbs it there, and sees it through to the home taking touches again.
void disturbTheCamera(const CameraGap& gap, const gaps::Disturbance& disturbance) {
    drive::Driver game{{.player = drive::Player::Returning}};
    if (!gap.reach(game)) throw std::runtime_error("the moment never comes");
    disturbance.apply(game, kFoodSpot);

    game.expect(fmt::format("={}", gap.shows));
    for (int popups = 0; popups < 5 && UtilScene::isPopupNode(); ++popups) {
        game.back();
        game.wait(1);
    }
    EXPECT_FALSE(UtilScene::isPopupNode());
    EXPECT_FALSE(UtilScene::isLoadingAnim());
    EXPECT_FALSE(UtilScene::getInstance()->isBtnHeld());
    game.expect("nodeMenu");
    game.expect("common_header_node");
    game.tap("btnCamera");
    game.expect("popupOption");
}

}  // namespace

// From the shutter to the share popup, and from a post to its confirmation, neither the back key, nor a tap elsewhere,
// nor a trip to the background leaves the overlay, the lock or the hidden bars behind.
TEST(CameraFlows, EndEveryWayWithTheBarsBackAndTheHomeTakingTouches) {
    const CameraGap moments[] = {
        {"the photo develops",
         [](drive::Driver& game) {
             shareAPhoto(game);
             return game.runUntil([] { return isScheduled("cameraNode", "saveToFile"); });
         },
         Define::Home::SELECT_SNS_TITLE},
        {"the share popup is due",
         [](drive::Driver& game) {
             shareAPhoto(game);
             return game.runUntil([] { return isScheduled("cameraManager", "showPopupShare"); }, 5);
         },
         Define::Home::SELECT_SNS_TITLE},
        {"the message is being edited",
         [](drive::Driver& game) {
             shareAPhoto(game);
             gaps::tapAndGoOnAtRest(game, "btnTxt");
             return drive::events().getTextInput() != nullptr;
         },
         Define::Home::SELECT_SNS_TITLE},
        {"Facebook's confirmation is due",
         [](drive::Driver& game) {
             confirm(game, CameraManager::PostType::Facebook);
             return game.runUntil([&] { return game.scene().isScheduled("showMessagePopup"); });
         },
         Define::Share::FINISH_FACEBOOK},
        {"the tweet's confirmation is due",
         [](drive::Driver& game) {
             confirm(game, CameraManager::PostType::Twitter);
             return true;
         },
         Define::Share::FINISH_TWITTER},
        {"the album has saved",
         [](drive::Driver& game) {
             shareAPhoto(game);
             gaps::tapAndGoOnAtRest(game, "btnHd");
             return true;
         },
         Define::Share::FINISH_SAVE_SUCCESS},
    };
    for (const CameraGap& gap : moments) {
        for (const gaps::Disturbance& disturbance : gaps::kDisturbances) {
            gaps::runCase(fmt::format("{} while {}", disturbance.name, gap.name),
                          [&] { disturbTheCamera(gap, disturbance); });
        }
    }
}
