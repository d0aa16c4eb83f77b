/*
 * Updates masters and resource packs by comparing two lists of names and versions, the server's
 * and the one saved on the device. A version file is fetched, setup puts the entries that differ
 * into pending_, and the download manager reports back by index into that list. versionMode_
 * steers the whole run: it decides the list's key, where the result is saved and how a failure is
 * handled. Masters download straight from setup, whereas packs wait until downloadResource is
 * called. New versions are saved only when the whole list is done.
 */
#include "net/AppVersionApi.h"

#include "data/DataManager.h"
#include "net/AnswerFields.h"
#include "net/HttpRequestCommon.h"
#include "net/PlatformUtils.h"
#include "net/Presenter.h"
#include "util/JsonConverter.h"
#include "util/Settings.h"
#include "util/Zip.h"

#include <fmt/format.h>

namespace Network {
namespace {

using StatusType = DownloadManager::StatusType;
using Util::JsonConverter;

/// The title screen fetches these two by itself.
bool isTutorialPack(const std::string& name) { return name == "res_tutorial1" || name == "res_tutorial2"; }

// A file that downloaded but cannot be opened, or lacks its table, counts as broken.
bool holdsTable(const std::string& zipPath, const std::string& table) {
    return Util::readZipEntry(zipPath, table + ".csv", Util::Settings::current().masterZipPassword).has_value();
}

}  // namespace

void AppVersionApi::getVersionInfo(std::string numberOnFailure) {
    numberOnFailure_ = std::move(numberOnFailure);
    fetchVersionFile(Mode::Master, "version.json");
}

void AppVersionApi::getVersionResource() { fetchVersionFile(Mode::Resource, "resource.json"); }

void AppVersionApi::fetchVersionFile(Mode mode, const char* fileName) {
    // If the request is not taken, the mode and the pending list stay as they were.
    if (resourceRequest(fmt::format("{}/{}", HttpRequestCommon::getInstance()->getWebUrl(), fileName))) {
        versionMode_ = mode;
        pending_.clear();
    }
}

void AppVersionApi::sendCompletedHandlerForResource(const ValueMap& document) {
    if (engine::valueAt(document, listKey()).getType() == Value::Type::Map) {
        fromJSON(document, true);
    } else {
        fail();
    }
}

void AppVersionApi::setup(const ValueMap& answer) {
    const auto* device = PlatformUtils::getInstance();
    const bool isMaster = versionMode_ != Mode::Resource;
    const std::string& saved = isMaster ? device->getMasterVersion() : device->getResourceVersion();
    // Copied into the member within this statement, because getDataMap returns a reference and the
    // dictionary it reads is a temporary.
    storedVersions_ = getDataMap(JsonConverter::dictionaryFrom(saved), listKey());
    newVersions_ = getDataMap(answer, listKey());

    const std::string& base = HttpRequestCommon::getInstance()->getResurceUrl();
    pending_.clear();
    for (const auto& [name, value] : newVersions_) {
        const std::string version = value.asString();
        // A missing name reads as an empty version, so contains is needed to tell it from an equal
        // one. Stored a:3, b:5 against new a:3, b:6, c:1 leaves b and c to fetch.
        if (storedVersions_.contains(name) && getDataStr(storedVersions_, name) == version) continue;
        if (isMaster) {
            // A file that no table would load is not fetched: its name must not become a path either.
            if (!DataBase::DataManager::getInstance()->isRegistered(name)) continue;
            // The version in the query gives each one its own URL, so a cache cannot answer with
            // the old file.
            pending_.push_back(
                {.url = fmt::format("{}/m/{}.bin?{}", base, name, version),
                 .fileName = name,
                 .isIntact = [table = name](const std::string& path) { return holdsTable(path, table); }});
        } else if (!isTutorialPack(name)) {
            pending_.push_back(
                {.url = fmt::format("{}/res/{}.zip?{}", base, name, version), .fileName = name, .isUnzip = true});
        }
    }

    // True only for masters. For packs, and when no master changed, the run completes here without
    // saving anything.
    if (isNeedMasterDownload()) {
        downloadMaster();
    } else {
        completedCallback();
    }
}

void AppVersionApi::downloadMaster() {
    Presenter::current().dispLoading(true, true);
    startDownload();
}

// With nothing to fetch it still goes through finishDownload, so the caller gets its second
// completion.
void AppVersionApi::downloadResource() {
    if (pending_.empty()) {
        finishDownload();
    } else {
        startDownload();
    }
}

void AppVersionApi::startDownload() {
    auto* downloads = DownloadManager::getInstance();
    if (downloads->isDownloadResource()) {
        // The steps of another list must not be taken for ours.
        if (versionMode_ == Mode::Master) fail();
        return;
    }
    downloads->progressCallback = engine::whileAlive(this, [this](StatusType status, float percent, int index) {
        onDownloadStep(status, percent, static_cast<std::size_t>(index));
    });
    downloads->downloadResource(pending_);
}

void AppVersionApi::onDownloadStep(StatusType status, float percent, std::size_t index) {
    // The index points into pending_, which must therefore not change during a download. Once fail
    // or finishDownload has cleared it, late steps end here.
    if (index >= pending_.size()) return;
    // A copy, since the callback below could lead to pending_ being cleared.
    const std::string name = pending_[index].fileName;
    const bool isLast = index + 1 == pending_.size();
    const bool isMaster = versionMode_ == Mode::Master;

    // A scene that has come up since the last step has no overlay yet.
    if (isMaster) Presenter::current().dispLoading(!isLast, true);
    progressCallback(status, percent);
    if (status == StatusType::Failed) {
        // A failed pack is reported by the download screen.
        if (isMaster) fail();
        return;
    }
    // Only in memory so far. If a later file fails, the next setup reads the saved list again and
    // fetches this one anew.
    storedVersions_[name] = engine::valueAt(newVersions_, name);
    if (isLast) finishDownload();
}

void AppVersionApi::finishDownload() {
    // Cleared before completedCallback, so that the isNeed... questions answer false there.
    pending_.clear();
    auto* device = PlatformUtils::getInstance();
    const std::string json = JsonConverter::strFrom({{listKey(), storedVersions_}});
    if (versionMode_ == Mode::Master) {
        device->saveMasterVersion(json, device->getMasterVersionNo());
        DataBase::DataManager::getInstance()->setTableData(true);
    } else if (versionMode_ == Mode::Resource) {
        device->saveResourceVersion(json, device->getResourceVersionNo());
    }
    completedCallback();
}

// The number must be put back before the mode is reset, as it applies to masters only.
void AppVersionApi::fail() {
    // With the old number back, the next answer starts the update again.
    if (versionMode_ == Mode::Master) PlatformUtils::getInstance()->setMasterVersionNo(numberOnFailure_);
    versionMode_ = Mode::None;
    pending_.clear();
    Presenter::current().dispLoading(false, true);
    Presenter::current().showErrorPopup(NoAnswer);
}

}  // namespace Network
