#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace CLI {
class App;
}

namespace desktop {

/// Where a run of the game finds its files and its server.
struct LaunchOptions {
    /// Holds `res/`, `all/` and `served/`. Empty for the build folder that the program lies in.
    std::filesystem::path assets;
    /// Saves, downloads and the local server's database.
    std::filesystem::path profile;
    /// Empty for the sample settings.
    std::filesystem::path settings;
    /// The base address of a server. Empty for the one that the settings name or, with the sample, a local one.
    std::string server;
    /// Shown in place of the game.
    std::string sceneFile;
    std::string timeline;

    /// Goes on from the title to the developer menu, with every asset at hand.
    bool developerMenu = false;

    // For tests.
    /// Shows an empty scene in place of the game.
    bool emptyStage = false;
    /// Finds every asset without downloading it, as a scene file and the empty stage always do.
    bool allAssets = false;
    /// Keeps the local server's data in memory.
    bool forgetfulServer = false;
    /// Makes the local server repeatable, and has it record its requests.
    std::optional<std::uint64_t> serverSeed;

    /// Declares the options that the desktop program and the driver share.
    void addTo(CLI::App& commandLine);
};

}  // namespace desktop
