/*
 * Builds the garden's picture from files chosen by garden number and time of day. createGarden
 * fills the model and has the view load everything, while updateGarden changes the time and swaps
 * just the sky, the centre picture and the cloud images. createGarden has to come first, because
 * the swap looks up widgets in the scene that it loads.
 */
#include "scenes/home/GardenLayer.h"

#include "data/master/MBanner.h"
#include "framework/Prelude.h"

namespace Scenes {
namespace {

constexpr auto csbGardenFilename = "Scene/Home/MiniGarden/Garden{}/GardenLayer.csb";
constexpr auto csbSkyFilename = "Scene/Home/MiniGarden/Garden{}/Sky{}Node.csb";
constexpr auto csbCloudFilename = "Scene/Home/MiniGarden/CloudNode.csb";
constexpr auto cloudImagePlist = "Img/Home/MiniGarden{}/Cloud/CloudPlist.plist";
constexpr auto skyImagePlist = "Img/Home/MiniGarden{}/Stage/Sky/SkyPlist.plist";
constexpr auto cloudImageName = "Img/Home/MiniGarden{}/Cloud/bg_cloud_{}_{}.png";
// The garden number is used twice: garden 3 at time 1 gives
// Img/Home/MiniGarden3/Stage/bg_3_2_1.png.
constexpr auto centerImageName = "Img/Home/MiniGarden{0}/Stage/bg_{0}_2_{1}.png";
constexpr float kCloudSpeed = 0.15f;

void replaceLoopingContent(Node* holder, const std::string& file) {
    if (!holder) return;
    // Without this, the sky of the earlier time would stay beneath the new one.
    holder->removeAllChildren();
    holder->addChild(UtilScene::loadCSB(file));
    showLooping(holder, true, file);
}

}  // namespace

std::string GardenModel::getBannerPath() {
    return DataBase::MBannerDao::getInstance()->selectPeriodLimit1().image_path_l;
}

void GardenView::setupGarden() {
    const int garden = getModel()->bgEnvID;
    // On a second call, emplace releases the earlier garden's sheet before it loads the new one.
    cloudSheet_.emplace(fmt::format(cloudImagePlist, garden));
    skySheet_.emplace(fmt::format(skyImagePlist, garden));
    loadIntoOwner(fmt::format(csbGardenFilename, garden));
    // The drift is started here and not in setupBackground, so a change of time does not restart
    // it.
    forEachNumbered(root(), "CloudNode", [](Node* cloud, int) { cloudSetup(cloud); });
    setupBackground();
    setupBannerNode();
}

void GardenView::setupBackground() {
    const int garden = getModel()->bgEnvID;
    const int time = static_cast<int>(getModel()->timeType);
    replaceLoopingContent(widget("SkyNode"), fmt::format(csbSkyFilename, garden, time));
    setImage("imgBgCenter", fmt::format(centerImageName, garden, time));
    forEachNumbered(root(), "CloudNode", [&](Node* cloud, int number) {
        UtilScene::setImg(cloud, "img", fmt::format(cloudImageName, garden, number, time));
    });
}

void GardenView::cloudSetup(Node* cloud) {
    UtilScene::playAnimationFrame(cloud, csbCloudFilename, 0, true, kCloudSpeed);
}

void GardenView::setupBannerNode() {
    if (UserData::getInstance()->isTutorial()) return;
    const std::string path = GardenModel::getBannerPath();
    // The banner is hidden both when there is no path and when its picture cannot be set.
    setVisible("BannerNode", !path.empty() && UtilScene::setImg(widget("imgBanner"), path));
}

void GardenLayer::createGarden(int gardenId, DataBase::TimeType timeType) {
    getModel()->bgEnvID = gardenId;
    getModel()->timeType = timeType;
    getView()->setupGarden();
}

void GardenLayer::updateGarden(DataBase::TimeType timeType) {
    getModel()->timeType = timeType;
    getView()->setupBackground();
}

}  // namespace Scenes
