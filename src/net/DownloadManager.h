#pragma once

#include "engine/base/Ref.h"
#include "engine/base/Singleton.h"
#include "net/Types.h"

#include <string>
#include <vector>

namespace engine {
struct HttpResponse;
}

namespace Network {

/// Fetches a list of files into the writable path, one after the other, and unpacks those that ask for it.
class DownloadManager : public engine::Ref, public engine::Singleton<DownloadManager> {
public:
    enum class StatusType { Finished = 0, Failed = 1 };

    struct DownloadInfo {
        /// A full URL, or a path below the resource base URL.
        std::string url;
        std::string fileName;
        bool isUnzip = false;
        /// An unpacked archive is never kept, whatever this says.
        bool isDelete = false;
        /// When set, it judges the fetched file before that replaces anything.
        Callback<bool(const std::string& path)> isIntact;
    };

    /// Ignored when the list is empty or another is under way.
    void downloadResource(std::vector<DownloadInfo> list);
    bool isDownloadResource() const { return isDownloading_; }
    float getPercent() const;

    static std::string getConnectURL(const std::string& url);
    /// Unpacks into the writable path. An entry that would land outside its folder "res/" is a failure.
    static bool unZipFile(const std::string& archivePath, const std::string& password = {});

    /// Told of each file. A failure ends the list, unless nobody listens.
    Callback<void(StatusType status, float percent, int index)> progressCallback;

private:
    /// Fetches the entry whose turn it is.
    void downloadResource(const std::string& url);
    void httpCallBackResponse(const engine::HttpResponse& response);

    std::vector<DownloadInfo> downloadList_;
    std::size_t downloadIndex_ = 0;
    bool isDownloading_ = false;
};

}  // namespace Network
