/*
 * Reads the options from the command line and from the script's first line, sets up a driver with
 * them and runs the script, or the standard input, through it. The exit code tells whether the
 * script passed; anything thrown outside the script's own run is printed and counts as a failure.
 * The driver is built only after the last parse, since a script may choose the player, the seed
 * and the start time.
 */
#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>
#include <fstream>
#include <iostream>

#include "driver/Driver.h"
#include "driver/Script.h"

namespace {

constexpr std::string_view kOptionsLine = "#!";

/// A script may begin with "#!" and the options that it needs; the command line overrides them.
std::vector<std::string> optionsOf(std::istream& script) {
    std::string line;
    std::getline(script, line);
    // A script of one line may have hit the end of the file, and that state must go before reading
    // again. Rewinding lets `runScript` count lines from the true start.
    script.clear();
    script.seekg(0);
    return line.starts_with(kOptionsLine) ? CLI::detail::split_up(line.substr(kOptionsLine.size()))
                                          : std::vector<std::string>();
}

}  // namespace

int main(int argc, char** argv) try {
    drive::Options options;
    std::string scriptPath;
    std::string player = "new";
    CLI::App commandLine("Plays Mewlark by a script, without a display and on a virtual clock.", "mewlark-drive");
    // Lets an option come twice, with the last one winning. It has to precede the options, which
    // take over the defaults when they are added.
    commandLine.option_defaults()->take_last();
    commandLine.add_option("script", scriptPath, "The script, or - for the standard input")->required();
    commandLine.add_option("--player", player, "A returning player starts at home with a well-stocked account")
        ->check(CLI::IsMember({"new", "returning"}));
    commandLine.add_flag("--download", options.download, "The returning player has yet to download the packs");
    commandLine.add_flag("--title", options.stayOnTitle, "The returning player starts at the splash");
    commandLine.add_option("--seed", options.seed, "Decides every roll, the game's and the server's");
    commandLine.add_option("--now", options.now, "The local time at the start")->capture_default_str();
    commandLine.add_option("--shots", options.shots, "Where screenshots go (default: shots)")->type_name("DIR");
    commandLine.add_flag("--draw", options.draw, "Draw every frame, and not only screenshots");
    commandLine.add_flag("--all-assets", options.launch.allAssets, "Find every asset without downloading it");
    options.launch.addTo(commandLine);
    commandLine.footer(drive::describeCommands());
    // This first parse finds the script's path, without which the script's own options cannot be
    // read.
    CLI11_PARSE(commandLine, argc, argv);

    std::ifstream file;
    // Options in a script from the standard input are not read, only those of a file.
    if (scriptPath != "-") {
        file.open(scriptPath);
        if (!file) throw std::runtime_error("cannot read " + scriptPath);
        auto arguments = optionsOf(file);
        arguments.insert(arguments.end(), argv + 1, argv + argc);
        // CLI11 expects a vector with the last argument first. With "#! --seed 1" in the script
        // and "play.txt --seed 2" on the command line, the order is "--seed 1 play.txt --seed 2",
        // and the seed is 2.
        commandLine.parse(std::vector(arguments.rbegin(), arguments.rend()));
    }
    options.player = player == "new" ? drive::Player::New : drive::Player::Returning;

    drive::Driver driver(options);
    const bool passed = file.is_open() ? drive::runScript(driver, file, scriptPath, std::cout)
                                       : drive::runScript(driver, std::cin, "input", std::cout);
    return passed ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    std::cerr << "mewlark-drive: " << error.what() << '\n';
    return EXIT_FAILURE;
}
