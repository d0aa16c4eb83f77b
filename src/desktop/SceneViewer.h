#pragma once

#include <string>

#include "engine/scene/Application.h"

namespace desktop {

/// Runs in place of the game to show one scene file in the house style, or an empty scene when the path is empty.
class SceneViewer : public engine::Application {
public:
    SceneViewer(std::string path, std::string timeline) : path_(std::move(path)), timeline_(std::move(timeline)) {}

    bool applicationDidFinishLaunching() override;

private:
    std::string path_;
    std::string timeline_;
};

}  // namespace desktop
