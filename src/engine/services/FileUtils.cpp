/*
 * Turns names into full paths by trying the search paths in the order they were added and then the
 * asset root, and reads or replaces whole files. Folders are kept with a trailing slash, so a
 * look-up only joins texts and asks `stat` about each candidate. `read` goes through the look-up,
 * while `write`, `createDirectory` and `removeFile` take their path as given. A write fills a
 * draft beside the target and renames it into place once the bytes are on disk.
 */
#include "engine/services/FileUtils.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace engine {
namespace {

// An empty folder stays empty; a slash added to it would name the root of the file system.
std::string withSlash(const std::string& folder) {
    return folder.empty() || folder.ends_with('/') ? folder : folder + '/';
}

std::string absoluteFolder(const std::string& folder) {
    std::error_code ignored;
    return withSlash(std::filesystem::absolute(folder, ignored));
}

bool isRegularFile(const std::string& path) {
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

// `write` may take only part of the bytes, so the rest is offered again. An interruption by a
// signal is no failure and is simply retried.
bool writeAll(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
        if (written > 0) {
            bytes.remove_prefix(static_cast<std::size_t>(written));
        } else if (written == 0 || errno != EINTR) {
            return false;
        }
    }
    return true;
}

}  // namespace

void FileUtils::setAssetRoot(const std::string& folder) { assetRoot_ = absoluteFolder(folder); }

void FileUtils::setWritablePath(const std::string& folder) {
    writablePath_ = absoluteFolder(folder);
    createDirectory(writablePath_);
}

void FileUtils::addSearchPath(const std::string& folder) {
    std::string path = withSlash(folder);
    if (std::ranges::find(searchPaths_, path) == searchPaths_.end()) {
        searchPaths_.push_back(std::move(path));
    }
}

std::string FileUtils::fullPathForFilename(std::string_view name) const {
    std::string path;
    const auto existsIn = [&](std::string_view folder) {
        // With the asset root "/app/", the folder "res/" and the name "a.png" give
        // "/app/res/a.png", while the folder "/dl/" gives "/dl/a.png".
        const bool isRelative = !folder.starts_with('/') && !name.starts_with('/');
        path.assign(isRelative ? std::string_view(assetRoot_) : "").append(folder).append(name);
        return isRegularFile(path);
    };
    // The empty folder comes last and serves both full names and files directly under the asset
    // root. The search stops at the first hit, so `path` still holds that candidate.
    const bool found = (!name.starts_with('/') && std::ranges::any_of(searchPaths_, existsIn)) || existsIn("");
    return found ? path : std::string();
}

bool FileUtils::isFileExist(std::string_view name) const { return !fullPathForFilename(name).empty(); }

std::optional<std::string> FileUtils::read(std::string_view name) const {
    return readFullPath(fullPathForFilename(name));
}

std::optional<std::string> FileUtils::readFullPath(const std::string& fullPath) {
    std::ifstream file(fullPath, std::ios::binary | std::ios::ate);
    // The file is opened at its end, so the position is its size; it is -1 when the opening
    // failed.
    const std::streamoff size = file.tellg();
    if (size < 0) {
        return std::nullopt;
    }
    std::string bytes(static_cast<std::size_t>(size), '\0');
    if (!file.seekg(0).read(bytes.data(), size)) {
        return std::nullopt;
    }
    return bytes;
}

bool FileUtils::write(const std::string& fullPath, std::string_view bytes) {
    createDirectory(std::filesystem::path(fullPath).parent_path());
    // Always the same name, so that the draft of a process that was killed goes with the next write.
    const std::string draft = fullPath + ".draft";
    // `O_EXCL` refuses a name that exists, so a leftover draft has to go first.
    removeFile(draft);
    const int descriptor = ::open(draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (descriptor < 0) {
        return false;
    }
    // The data must reach the disk before the rename, or a power cut could leave the final name on
    // an incomplete file.
    const bool isStored = writeAll(descriptor, bytes) && ::fdatasync(descriptor) == 0;
    // `close` stands first in the condition so that the descriptor is released even when storing
    // failed.
    if (::close(descriptor) == 0 && isStored && std::rename(draft.c_str(), fullPath.c_str()) == 0) {
        return true;
    }
    removeFile(draft);
    return false;
}

bool FileUtils::createDirectory(const std::string& fullPath) {
    std::error_code ignored;
    std::filesystem::create_directories(fullPath, ignored);
    // `create_directories` also returns false for a folder that was there already, so the result
    // comes from a separate query.
    return std::filesystem::is_directory(fullPath, ignored);
}

bool FileUtils::removeFile(const std::string& fullPath) { return ::unlink(fullPath.c_str()) == 0; }

}  // namespace engine
