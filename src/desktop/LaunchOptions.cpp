/*
 * Declares the command-line options with CLI11 and ties each to a field of `LaunchOptions`, which
 * keeps its value when the option is absent.
 */
#include "desktop/LaunchOptions.h"

#include <CLI/App.hpp>

namespace desktop {

// CLI11 keeps references to the fields and fills them during parsing, so this object must stay in
// place until then.
void LaunchOptions::addTo(CLI::App& commandLine) {
    commandLine.add_option("--profile", profile, "Keep saves, downloads and the local server's data in this folder")
        ->type_name("DIR");
    commandLine.add_option("--assets", assets, "The folder that holds res/ and served/ (default: the build folder)")
        ->type_name("DIR");
    commandLine.add_option("--settings", settings, "Use these addresses and keys, laid out like content/settings.json")
        ->type_name("FILE");
    commandLine
        .add_option("--server", server, "Play on this server, such as http://127.0.0.1:8222, and start no local one")
        ->type_name("URL");
    commandLine.add_flag("--developer-menu", developerMenu, "Go on from the title to the developer menu");
    // Kept so that `--timeline` can demand it: without a scene file, `--timeline` is a parse
    // error.
    auto* scene =
        commandLine.add_option("--scene-file", sceneFile, "Show one scene file, such as Scene/Home/HomeScene.csb");
    scene->type_name("PATH");
    commandLine.add_option("--timeline", timeline, "Loop this animation of the scene file")
        ->type_name("NAME")
        ->needs(scene);
}

}  // namespace desktop
