#pragma once

#include "net/BaseApi.h"
#include "net/DownloadManager.h"

#include <string>
#include <vector>

namespace Network {

/// Compares the server's version files with what the device holds, and fetches the masters and packs that changed.
class AppVersionApi : public Api<AppVersionApi> {
public:
    using DownloadList = std::vector<DownloadManager::DownloadInfo>;

    /// Fetches and loads the changed masters, then completes. A failure goes back to `numberOnFailure`.
    void getVersionInfo(std::string numberOnFailure = {});
    /// Lists the changed packs and completes; `downloadResource` fetches them and completes again.
    void getVersionResource();
    void downloadResource();

    bool isNeedMasterDownload() const { return versionMode_ == Mode::Master && !pending_.empty(); }
    bool isNeedResourceDownload() const { return versionMode_ == Mode::Resource && !pending_.empty(); }

    bool getPlayMovie() const { return playMovie_; }
    void setPlayMovie(bool flag) { playMovie_ = flag; }

    Callback<void(DownloadManager::StatusType status, float percent)> progressCallback;

private:
    enum class Mode { None, Master, Resource };

    const char* listKey() const { return versionMode_ == Mode::Resource ? "resource" : "master"; }
    void fetchVersionFile(Mode mode, const char* fileName);
    void sendCompletedHandlerForResource(const ValueMap& document) override;
    void setup(const ValueMap& answer) override;
    void downloadMaster();
    void startDownload();
    void onDownloadStep(DownloadManager::StatusType status, float percent, std::size_t index);
    void finishDownload();
    void fail();

    Mode versionMode_ = Mode::None;
    ValueMap storedVersions_;
    ValueMap newVersions_;
    DownloadList pending_;
    std::string numberOnFailure_;
    bool playMovie_ = false;
};

}  // namespace Network
