#include <CLI/CLI.hpp>
#include <csignal>
#include <iostream>

#include "server/LocalServer.h"

int main(int argc, char** argv) try {
    server::Options options;
    options.servedFolder = std::filesystem::canonical("/proc/self/exe").parent_path().parent_path() / "served";
    options.database = "mewlark-server.db";
    options.port = 8222;
    std::string settingsFile;
    bool maintenance = false;

    CLI::App app("Mewlark's game server, for several devices to share");
    app.add_option("--address", options.address, "Address to listen on")->capture_default_str();
    app.add_option("--port", options.port, "Port to listen on; 0 takes a free one")
        ->check(CLI::Range(0, 65535))
        ->capture_default_str();
    app.add_option("--database", options.database, "File that keeps the accounts")->capture_default_str();
    app.add_option("--served", options.servedFolder, "Folder of masters, packs and web pages")->capture_default_str();
    app.add_option("--settings", settingsFile, "Settings file, in place of the sample settings");
    app.add_flag("--maintenance", maintenance, "Turn players away with the maintenance notice");
    CLI11_PARSE(app, argc, argv);
    if (!settingsFile.empty()) options.settings = Util::Settings::load(settingsFile);

    // Blocked before the server's threads exist, so that these reach only the wait below.
    sigset_t endings;
    sigemptyset(&endings);
    sigaddset(&endings, SIGINT);
    sigaddset(&endings, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &endings, nullptr);

    server::LocalServer server(options);
    server.setMaintenance(maintenance);
    server.start();
    std::cout << "Serving at " << server.url() << std::endl;
    int received = 0;
    sigwait(&endings, &received);
    return 0;
} catch (const std::exception& error) {
    std::cerr << "mewlark-server: " << error.what() << '\n';
    return 1;
}
