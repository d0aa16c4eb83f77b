/*
 * Fetches a resource pack behind a progress bar and leaves when it is complete. The model starts
 * the chosen download once the enter transition is over; its reports update status and percent and
 * call back through the scene to redraw the bar. Leaving is separate from that: a timer polls the
 * model, so news that are still open when the download ends can hold the scene back.
 */
#include "scenes/title/DownloadScene.h"

#include <climits>

#include "engine/graphics/TextureCache.h"
#include "engine/loader/SceneFile.h"
#include "framework/Prelude.h"
#include "framework/anim/SSCatDlNode.h"
#include "net/AppVersionApi.h"
#include "net/HttpRequestCommon.h"
#include "scenes/title/InfomationLayer.h"

namespace Scenes {
namespace {

constexpr float kComplete = 100;
constexpr const char* kTimer = "onTimer";
constexpr float kTimerSeconds = 0.5f;

/// What was read before a download may have been replaced by it.
void forgetLoadedFiles() {
    forgetSceneFiles();
    TextureCache::destroyInstance();
}

}  // namespace

void DownloadModel::startDownload() {
    switch (downloadType_) {
        case DownloadType::Resources: return downloadResource();
        case DownloadType::Tutorial1: return downloadTutorial("res_tutorial1");
        case DownloadType::Tutorial2: return downloadTutorial("res_tutorial2");
    }
}

bool DownloadModel::isComplete() const { return percent_ >= kComplete; }

void DownloadModel::downloadResource() {
    auto* api = Network::AppVersionApi::getInstance();
    api->progressCallback = whileAlive([this](StatusType status, float percent) { report(status, percent); });
    // Completion counts as 100 whatever percent the progress reported last.
    api->whenCompleted(this, [this] { report(StatusType::Finished, kComplete); });
    api->downloadResource();
}

void DownloadModel::downloadTutorial(std::string resourceName) {
    // The number defeats caches, since these packs are not asked for by version.
    std::string url = fmt::format("{}/res/{}.zip?{}", Network::HttpRequestCommon::getInstance()->getResurceUrl(),
                                  resourceName, Random::index(UINT_MAX));
    auto* downloads = Network::DownloadManager::getInstance();
    // Tutorial progress fills the upper half of the bar: 0 is shown as 50, 40 as 70, and 100 is
    // reached at 100.
    downloads->progressCallback =
        whileAlive([this](StatusType status, float percent, int) { report(status, (kComplete + percent) / 2); });
    downloads->downloadResource(
        {{.url = std::move(url), .fileName = std::move(resourceName), .isUnzip = true, .isDelete = true}});
}

void DownloadModel::report(StatusType status, float percent) {
    // Reports after completion are dropped, so the loaded files are forgotten once and the percent
    // cannot fall back.
    if (isComplete()) return;
    status_ = status;
    percent_ = percent;
    // Done before the callback, so that whoever is told of the end no longer meets the old files.
    if (isComplete()) forgetLoadedFiles();
    progressCallback();
}

void DownloadView::initView() {
    loadIntoOwner("Scene/Download/DownloadScene.csb");
    UtilScene::addChildNode(widget("DownloadPartsNode"), "nodeCat", SSCatDlNode::createNode());
    setVisible("btnInfo", !UserData::getInstance()->isTutorial());
    bind("btnInfo", &infoCallback);
    setPercent();
}

void DownloadView::setPercent() {
    const float percent = getModel()->getPercent();
    if (auto* bar = widget<LoadingBar>("loadingBar")) bar->setPercent(percent);
    // The cast cuts off the fraction, so 99.9 still reads 99%, and 100% appears just when the
    // download is complete.
    setText("txtPerCent", fmt::format("{}%", static_cast<int>(percent)));
}

void DownloadView::showInfomation() {
    // onTimer waits while this is set; the first tick after the news close may leave.
    getModel()->showInfoFlg = true;
    auto* news = InfomationLayer::createLayer();
    news->setDownloadMode();
    news->closeCallback = [this] { getModel()->showInfoFlg = false; };
    owner()->addChild(news, ZOrder::kMenuPopup);
}

void DownloadScene::createModule() {
    getModel()->progressCallback = whileAlive([this] { showProgress(); });
    getView()->infoCallback = [this] { getView()->showInfomation(); };
    // Takes the touches, so they do not reach what lies below when the title shows this over
    // itself.
    addTouchListener({.onBegan = [](const Touch&) { return true; }, .swallow = true});
}

void DownloadScene::onEnterTransitionDidFinish() {
    BaseScene::onEnterTransitionDidFinish();
    // A later entry must not start a second timer or download.
    if (std::exchange(started_, true)) return;
    schedule(kTimer, kTimerSeconds, [this] { onTimer(); });
    getModel()->startDownload();
}

void DownloadScene::showProgress() {
    getView()->setPercent();
    if (getModel()->getStatusType() == DownloadModel::StatusType::Failed) {
        UtilScene::getInstance()->showErrorPopup(Define::Common::TXT_ERROR, Define::Download::DOWNLOAD_ERROR);
    }
}

void DownloadScene::onTimer() {
    if (!getModel()->isComplete() || getModel()->showInfoFlg) return;
    if (finishedCallback) {
        finishedCallback();
    } else {
        UtilScene::getInstance()->replaceScene(SceneId::HOME, true);
    }
}

}  // namespace Scenes
