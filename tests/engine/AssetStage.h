#pragma once

#include <filesystem>

#include "engine/Stage.h"
#include "engine/base/Log.h"
#include "engine/services/FileUtils.h"

namespace engine {

/// A stage with all the built assets, and in front of them a folder for the test's own files.
class AssetStage : public Stage {
protected:
    void SetUp() override {
        Stage::SetUp();
        folder = testing::TempDir() + "scenes-XXXXXX";
        ASSERT_TRUE(mkdtemp(folder.data()));
        auto* files = FileUtils::getInstance();
        files->setAssetRoot(std::filesystem::current_path() / "all");
        files->addSearchPath(folder);
        files->addSearchPath("res");
        setMissingHandler([this](auto, std::string_view name) { complaints.append(name).append("\n"); });
    }

    void TearDown() override {
        Stage::TearDown();
        setMissingHandler({});
        std::filesystem::remove_all(folder);
    }

    void write(const std::string& name, std::string_view text) { FileUtils::write(folder + "/" + name, text); }

    std::string folder;
    /// The names of all that was reported missing, one to a line.
    std::string complaints;
};

}  // namespace engine
