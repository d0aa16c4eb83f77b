/*
 * Builds the home's garden, fields, buttons and badges, and redraws them when the model or the
 * time of day changes. The buttons only raise callbacks, which the scene connects to its own
 * methods or back to this view. Methods that draw read the model or HomeApi's time, so callers
 * must change those first and redraw afterwards.
 */
#include "scenes/home/HomeView.h"

#include "engine/ui/ZoomScrollView.h"
#include "framework/Prelude.h"
#include "framework/bars/HeaderLayer.h"
#include "scenes/home/CatManager.h"
#include "scenes/home/GardenLayer.h"
#include "scenes/home/GrowFieldNode.h"

namespace Scenes {
namespace {

constexpr float kMostZoom = 3;

const char* musicOf(DataBase::TimeType time) {
    switch (time) {
        case DataBase::TimeType::Evening: return Sound::BGM_HOME_EVENING;
        case DataBase::TimeType::Night: return Sound::BGM_HOME_NIGHT;
        default: return Sound::BGM_HOME_NOON;
    }
}

}  // namespace

void HomeView::setupViewInfo() {
    csbName = "Scene/Home/HomeScene.csb";
    bgmName = musicOf(HomeModel::getTimeType());
}

void HomeView::initView() {
    BaseView::initView();
    CatManager::getInstance()->initCatInfo();
    CatManager::getInstance()->setScene(owner());
    createGarden();
    createFields();
    setupCountIconArea();
    // This comes last because it overrides the visibility that setupCountIconArea has set and
    // needs the first field, which createFields makes.
    if (UserData::getInstance()->isTutorial()) setTutorialBtn();
}

// The feeding and banner buttons are missing here because createGarden binds them with
// bindGardenButton.
void HomeView::initBtn() {
    bind("btnCamera", &cameraCallback);
    bind("btnCatMsg", &catMsgCallback);
    bind("btnPresent", &presentCallback);
    bind("btnMission", &missionCallback);
    bind("btnClearQuest", &clearQuestCallback);
}

void HomeView::createGarden() {
    garden_ = GardenLayer::createLayer();
    garden_->setName("gardenLayer");
    garden_->createGarden(HomeModel::getGardenId(), HomeModel::getTimeType());

    auto* scrollView = create<ZoomScrollView>(winSize(), garden_.get());
    scrollView->setName("scrollView");
    scrollView->setZoomRange(1, kMostZoom);
    UtilScene::addChildNode(root(), "nodeHomeBg", scrollView);

    auto* feeding = widget<Button>("btnFeeding");
    bindGardenButton(
        feeding, [feeding] { ButtonTouchHandler::bounce(feeding); },
        [this] {
            Sound::SoundManager::getInstance()->playSE(Sound::SE_TAP);
            feedingCallback();
        });
    auto* banner = widget<Button>("btnBanner");
    bindGardenButton(banner, nullptr, [this, banner] {
        ButtonTouchHandler::bounce(banner);
        bannerCallback();
    });
}

void HomeView::createFields() {
    // The sheet is loaded before the first field is made, and the member holds it as long as the
    // view lives.
    fieldSheet_.emplace("Img/Home/GrowPoint/GrowPointPlist.plist");
    forEachNumbered(root(), "nodeHarvestField", [this](Node* marker, Id growId) {
        auto* field = GrowFieldNode::createNode();
        field->setup(growId, HomeModel::getTimeType());
        field->showBalloonCallback = [this, growId] { showGrowInfoPopup(growId); };
        field->harvestEndCallback = [this] {
            harvestEndCallback();
            HeaderManager::updateHeader(owner());
        };
        marker->addChild(field);
        fields_.emplace_back(field);
    });
}

GrowFieldNode* HomeView::fieldOf(Id growId) const {
    // Fields are stored in the order of their markers, so ids have to run from 1 without gaps.
    // With six fields, id 1 is at index 0 and id 6 at index 5, while 0 and 7 give null.
    return growId >= 1 && growId <= std::ssize(fields_) ? fields_[static_cast<std::size_t>(growId - 1)].get() : nullptr;
}

void HomeView::updateTimeView() {
    // HomeModel::setTimeId must have run before, since this only reads the stored time. A cat
    // popup that is open changes its background too.
    const DataBase::TimeType time = HomeModel::getTimeType();
    if (garden_) garden_->updateGarden(time);
    updatePopupCat();
    Sound::SoundManager::getInstance()->playBGMFade(musicOf(time));
    for (const auto& field : fields_) field->updateField(time);
}

void HomeView::showCat() {
    CatManager& cats = *CatManager::getInstance();
    // CatManager is a shared instance that can outlast this view, so the callback is tied to the
    // view's life.
    cats.tapCallback = whileAlive([this](Id catId) { showPopupCat(catId); });
    cats.updateCat();
    cats.showStayFood();
}

void HomeView::setupCountIconArea() {
    const HomeModel& model = *getModel();
    setVisible("btnCatMsg", model.isCatMsgCount);
    setDispPresentBox();
    showBadge("badgeMission", model.newMissionCount != 0);
    setVisible("btnClearQuest", model.clearQuestFlg);
    showBadge("badgeClearQuest", model.clearQuestFlg);
}

void HomeView::setDispPresentBox() { showBadge("badgePresent", getModel()->presentCount > 0); }

void HomeView::showBadge(std::string_view name, bool shown) {
    // In the tutorial no badge is shown, whatever the counts say.
    showLooping(widget(name), shown && !UserData::getInstance()->isTutorial(), kBadgeFile);
}

void HomeView::setTutorialBtn() {
    for (const char* name : {"btnCamera", "btnCatMsg", "btnPresent", "btnMission", "btnClearQuest", "btnBanner"}) {
        setEnabled(name, false, false);
        setVisible(name, false);
    }
    // Unlike the buttons above, feeding stays in sight and is only disabled. The first field is
    // locked too, until pointAtFirstField enables it again.
    setEnabled("btnFeeding", false, false);
    if (GrowFieldNode* field = fieldOf(1)) field->setEnabled(false);
}

void HomeView::pointAtFirstField() {
    GrowFieldNode* field = fieldOf(1);
    if (!field) return;
    field->setEnabled(true);
    field->getView()->showTutorialCursol();
}

}  // namespace Scenes
