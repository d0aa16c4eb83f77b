#pragma once

#include <memory>

#include "desktop/LaunchOptions.h"
#include "engine/graphics/Renderer.h"
#include "engine/scene/Application.h"
#include "util/Settings.h"

namespace server {
class LocalServer;
}

namespace desktop {

/// The game installed on this machine, with its files, its phone and its server. The window and the driver run one.
class Game {
public:
    /// Starts the local server if one is wanted. Throws `std::runtime_error` with a line for the user.
    explicit Game(LaunchOptions options);
    ~Game();

    engine::GLContextAttrs getGLContextAttrs() const;
    /// Null when the game plays elsewhere, and for a scene file.
    server::LocalServer* getServer() const { return server_.get(); }
    std::filesystem::path servedFolder() const { return options_.assets / "served"; }

    /// Gives the engine its settings, its folders and its phone. `launch` does so too; call this to prepare saves
    /// before it.
    void mount();
    void launch();
    /// Ends the app as if its process had ended. The server runs on, and `launch` starts afresh.
    void shutDown();

    bool isInBackground() const { return inBackground_; }
    /// Each does nothing when the app is there already.
    void enterBackground();
    void enterForeground();

    void update(float seconds);
    /// Valid until the next call.
    const engine::DrawList& buildFrame();

private:
    bool showsTheGame() const { return options_.sceneFile.empty() && !options_.emptyStage; }
    std::filesystem::path assetRoot() const;
    std::unique_ptr<engine::Application> makeApplication() const;
    void chooseServer();

    LaunchOptions options_;
    Util::Settings settings_;
    std::unique_ptr<server::LocalServer> server_;
    std::unique_ptr<engine::Application> application_;
    engine::Renderer renderer_{{}};
    bool inBackground_ = false;
    bool developerMenuDue_ = false;
};

}  // namespace desktop
