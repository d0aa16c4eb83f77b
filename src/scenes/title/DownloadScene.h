#pragma once

#include "framework/base/Triad.h"
#include "net/DownloadManager.h"

namespace Scenes {

/// Fetches resource packs, and knows how far that has come.
class DownloadModel : public Model {
public:
    enum class DownloadType { Resources = 0, Tutorial1 = 1, Tutorial2 = 2 };
    using StatusType = Network::DownloadManager::StatusType;

    void setDownloadType(DownloadType type) { downloadType_ = type; }
    void startDownload();

    float getPercent() const { return percent_; }
    StatusType getStatusType() const { return status_; }
    bool isComplete() const;

    Callback<> progressCallback;
    /// True while the news lie over the screen, which then waits for them.
    bool showInfoFlg = false;

private:
    void downloadResource();
    void downloadTutorial(std::string resourceName);
    void report(StatusType status, float percent);

    DownloadType downloadType_ = DownloadType::Resources;
    StatusType status_ = StatusType::Finished;
    float percent_ = 0;
};

class DownloadView : public View<DownloadModel> {
public:
    void initView() override;
    void setPercent();
    void showInfomation();

    Callback<> infoCallback;
};

/// A cat and a progress bar. As a scene it leads to the home; the title lays it over itself instead.
class DownloadScene : public SceneTriad<DownloadScene, DownloadModel, DownloadView> {
public:
    void createModule();
    void setDownloadType(DownloadModel::DownloadType type) { getModel()->setDownloadType(type); }
    void sendApi() override { initModule(); }
    /// Starts the download, the first time.
    void onEnterTransitionDidFinish() override;

    /// When set, it runs in place of the switch to the home.
    Callback<> finishedCallback;

private:
    void showProgress();
    void onTimer();

    bool started_ = false;
};

}  // namespace Scenes
