/*
 * Works through a list of files one at a time: each answer is stored, then the next request goes
 * out, and the listener hears of the finished file last. The bytes are first written to a staging
 * file, judged there, and then either renamed into place or unpacked. downloadIndex_ is both the
 * entry in turn and the count of entries done, and isDownloading_ keeps a second list from
 * replacing the first midway.
 */
#include "net/DownloadManager.h"

#include "engine/services/FileUtils.h"
#include "engine/services/HttpClient.h"
#include "net/HttpRequestCommon.h"
#include "net/PlatformUtils.h"
#include "platform/NativeBridge.h"
#include "util/Zip.h"

#include <cstdio>

namespace Network {
namespace {

using engine::FileUtils;
using engine::HttpResponse;
using platform::NativeBridge;

constexpr const char* kResourceFolder = "res/";
constexpr const char* kStagingFile = ".download";

/// The server chooses these names, and they become paths beside the save files.
bool isSafeFileName(const std::string& name) {
    // The length is spelled out because the third character is a NUL, at which a plain literal
    // would be cut short.
    constexpr std::string_view kNotInNames("/\\\0", 3);
    return !name.empty() && name.front() != '.' && name.find_first_of(kNotInNames) == std::string::npos &&
           name + "/" != kResourceFolder && !PlatformUtils::isSaveFileName(name);
}

/// A download replaces nothing until it has proved sound.
bool store(const DownloadManager::DownloadInfo& file, const std::string& bytes) {
    const std::string staged = NativeBridge::getResourcePath() + kStagingFile;
    const std::string target = NativeBridge::getResourcePath() + file.fileName;
    if (!isSafeFileName(file.fileName) || !FileUtils::write(staged, bytes)) return false;

    const bool isSound = !file.isIntact || file.isIntact(staged);
    // Staging file and target share a folder, so the rename swaps the file in whole.
    const bool isStored = isSound && (file.isUnzip ? DownloadManager::unZipFile(staged)
                                                   : std::rename(staged.c_str(), target.c_str()) == 0);
    // Clears what a failed check, a failed rename or an unpacked archive leaves behind; after a
    // successful rename nothing is left under that name.
    FileUtils::removeFile(staged);
    return isStored;
}

}  // namespace

void DownloadManager::downloadResource(std::vector<DownloadInfo> list) {
    if (list.empty() || isDownloading_) return;
    downloadList_ = std::move(list);
    downloadIndex_ = 0;
    downloadResource(downloadList_.front().url);
}

float DownloadManager::getPercent() const {
    if (downloadList_.empty()) return 0;
    return static_cast<float>(downloadIndex_) / static_cast<float>(downloadList_.size()) * 100;
}

// A path is joined to the base as it stands, so one of the two must bring the slash between them.
std::string DownloadManager::getConnectURL(const std::string& url) {
    return url.find("http") != std::string::npos ? url : HttpRequestCommon::getInstance()->getResurceUrl() + url;
}

bool DownloadManager::unZipFile(const std::string& archivePath, const std::string& password) {
    return Util::extractZip(archivePath, NativeBridge::getResourcePath(), password, kResourceFolder);
}

void DownloadManager::downloadResource(const std::string& url) {
    isDownloading_ = true;
    engine::HttpClient::getInstance()->send(
        engine::HttpRequest::get(getConnectURL(url)),
        engine::whileAlive(this, [this](const HttpResponse& response) { httpCallBackResponse(response); }));
}

void DownloadManager::httpCallBackResponse(const HttpResponse& response) {
    // Kept before the index moves on, so the report names the file just handled while the
    // percentage already counts it: the first of four reports index 0 and 25.
    const auto index = static_cast<int>(downloadIndex_);
    const bool isStored = response.isSucceeded() && store(downloadList_[downloadIndex_], response.body);
    isDownloading_ = false;
    if (!isStored && progressCallback) {
        progressCallback(StatusType::Failed, getPercent(), index);
        return;
    }

    // The report comes last, since its listener may start another list.
    if (++downloadIndex_ < downloadList_.size()) downloadResource(downloadList_[downloadIndex_].url);
    progressCallback(StatusType::Finished, getPercent(), index);
}

}  // namespace Network
