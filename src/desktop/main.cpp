/*
 * Reads the command line, settles the profile folder, runs the game in its window, and turns an
 * exception into a log line and a failing exit code.
 */
#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>
#include <cstdlib>

#include "desktop/Game.h"
#include "desktop/GameWindow.h"
#include "engine/base/Log.h"

namespace {

std::filesystem::path defaultProfile() {
    // A relative or empty `XDG_DATA_HOME` is passed over in favour of `HOME`.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/')
        return std::filesystem::path(data) / "mewlark";
    const char* home = std::getenv("HOME");
    if (!home) throw std::runtime_error("there is no home folder to save in; name one with --profile");
    return std::filesystem::path(home) / ".local/share/mewlark";
}

}  // namespace

int main(int argc, char** argv) try {
    desktop::LaunchOptions options;
    CLI::App commandLine("Mewlark, a garden for stray cats.", "mewlark");
    commandLine.footer(
        "Click or touch to play. The wheel zooms the garden, and Esc is the back key.\n"
        "Without --profile, saves go to $XDG_DATA_HOME/mewlark (~/.local/share/mewlark).");
    options.addTo(commandLine);
    // The macro returns from `main` by itself for `--help` and for a bad option.
    CLI11_PARSE(commandLine, argc, argv);
    if (options.profile.empty()) options.profile = defaultProfile();

    desktop::Game game(options);
    // The temporary window dies at the end of this statement, before the `game` that it refers to.
    desktop::GameWindow(game).run();
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    engine::log(std::string("mewlark: ") + error.what());
    return EXIT_FAILURE;
}
