/*
 * Gives each test a private folder, a fixed time and fresh singletons, and takes them away again
 * at the end. Tests reach files through path(), write() and read(), while restart() imitates a new
 * launch by dropping the singletons and keeping the folder.
 */
#pragma once

#include "engine/base/Clock.h"
#include "engine/base/Singleton.h"
#include "engine/services/FileUtils.h"

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>

/// A device of its own for one test: an empty writable folder, no singletons, and a clock stopped in Japan.
class Sandbox {
public:
    // Noon in Japan, which is 03:00 UTC.
    static constexpr std::int64_t kNow = 1'775'012'400;  // 2026-04-01 12:00:00

    Sandbox() : folder_(std::filesystem::temp_directory_path() / "mewlark-XXXXXX") {
        if (!mkdtemp(folder_.data())) throw std::runtime_error("cannot create " + folder_);
        // Only now, because mkdtemp() needs the six X at the very end and fills them in place.
        folder_ += '/';
        // POSIX counts westward, so -9 means nine hours ahead of UTC.
        setTimeZone("JST-9");
        engine::Clock::setSource([] { return static_cast<double>(kNow); });
        restart();
    }

    // A copy would delete the same folder a second time.
    Sandbox(const Sandbox&) = delete;

    ~Sandbox() {
        // Singletons go while their folder and clock still exist.
        engine::destroySingletons();
        engine::Clock::setSource({});
        std::filesystem::remove_all(folder_);
    }

    static void setTimeZone(const char* zone) {
        setenv("TZ", zone, 1);
        tzset();
    }

    /// Forgets everything that is not in a file.
    void restart() const {
        engine::destroySingletons();
        engine::FileUtils::getInstance()->setWritablePath(folder_);
    }

    std::string path(const std::string& name = {}) const { return folder_ + name; }
    void write(const std::string& name, std::string_view bytes) const { engine::FileUtils::write(path(name), bytes); }
    std::string read(const std::string& name) const {
        // Tells a missing file from an empty one.
        return engine::FileUtils::getInstance()->read(path(name)).value_or("(missing)");
    }

    /// Packs files, by name and content, with the real `zip`.
    void zip(const std::string& name, const std::map<std::string, std::string>& files,
             const std::string& options = {}) const {
        for (const auto& [file, content] : files) write("packing/" + file, content);
        // Zipping from inside the folder keeps "packing/" out of the entry names, and the archive
        // is written outside it so as not to pack itself. The options reach the shell unquoted, so
        // several may be given.
        const std::string command = "cd '" + path("packing") + "' && zip -qr " + options + " ../packed.zip .";
        if (std::system(command.c_str()) != 0) throw std::runtime_error("failed: " + command);
        std::filesystem::rename(path("packed.zip"), path(name));
        std::filesystem::remove_all(path("packing"));
    }

private:
    std::string folder_;
};
