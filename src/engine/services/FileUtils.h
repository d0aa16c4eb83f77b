#pragma once

#include "engine/base/Singleton.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Finds files by name among the assets and the downloads, and reads and writes them whole.
///
/// Nothing is remembered between look-ups, because downloads add and override files while the game runs.
class FileUtils : public Singleton<FileUtils> {
public:
    /// Set by the host: the folder that holds `res/`. It is searched last, and relative search paths start there.
    void setAssetRoot(const std::string& folder);
    const std::string& getAssetRoot() const { return assetRoot_; }

    /// Set by the host: the folder for saves and downloads, which is created if it is missing.
    void setWritablePath(const std::string& folder);
    /// Ends in "/"; empty until the host has set it.
    const std::string& getWritablePath() const { return writablePath_; }

    /// Appends a folder to those searched, unless it is there already.
    void addSearchPath(const std::string& folder);

    /// Where the file is, or the empty text. A full path resolves to itself.
    std::string fullPathForFilename(std::string_view name) const;
    bool isFileExist(std::string_view name) const;
    /// The bytes of the file of that name or full path; nothing when it is missing or unreadable.
    std::optional<std::string> read(std::string_view name) const;
    /// The same by full path alone, which touches nothing else and so may be called from any thread.
    static std::optional<std::string> readFullPath(const std::string& fullPath);

    /// Replaces a file, creating its folders. Only the owner may read it, and nobody ever sees it half written.
    static bool write(const std::string& fullPath, std::string_view bytes);
    /// Creates a folder and those above it; true when it exists afterwards.
    static bool createDirectory(const std::string& fullPath);
    /// True when there was a file and it is gone.
    static bool removeFile(const std::string& fullPath);

private:
    std::string assetRoot_;
    std::string writablePath_;
    std::vector<std::string> searchPaths_;
};

}  // namespace engine
