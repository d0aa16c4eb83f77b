#pragma once

#include "data/UserData.h"
#include "engine/base/Value.h"
#include "engine/services/Java.h"
#include "net/Presenter.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <string>
#include <vector>

using Strings = std::vector<std::string>;

/// Remembers what the server layer asked the screens to show.
struct RecordingPresenter : Network::Presenter {
    void dispLoading(bool show, bool) override { isLoading = show; }
    void showErrorPopup(Network::ResultId status) override { popups.push_back("error " + std::to_string(status)); }
    void showErrorText(const std::string& text) override { popups.push_back(text); }
    void showErrorToHome() override { popups.push_back("error to home"); }
    void showUpdatePopup() override { popups.push_back("update"); }
    void showMaintenancePopup() override { popups.push_back("maintenance"); }
    bool isOnTitle() const override { return onTitle; }
    DataBase::MFood getGardenFood() const override { return food; }
    void setGardenFood(const DataBase::MFood& placed) override { food = placed; }

    bool isLoading = false;
    bool onTitle = false;
    Strings popups;
    DataBase::MFood food;
};

/// Remembers calls to the Java side as "method argument argument".
struct RecordingPhone : engine::JavaRuntime {
    std::optional<engine::JavaValue> callStatic(const engine::JavaCall& call) override;
    Strings callsOf(const std::string& method) const;

    Strings calls;
};

/// A started game without screens: an empty folder of its own, a clock that stands still and frames on demand.
class Device : public testing::Test {
protected:
    static constexpr UnixTime kStart = 1775012400;

    Device();
    ~Device() override;

    /// Forgets everything but the files.
    void restart();
    /// Runs frames until no request is left.
    static void settle();
    std::string readFile(const std::string& name) const;
    static CommonData::UserData* user() { return CommonData::UserData::getInstance(); }

    std::filesystem::path folder;
    std::atomic<UnixTime> now = kStart;
    RecordingPresenter* screen = nullptr;
    std::shared_ptr<RecordingPhone> phone = std::make_shared<RecordingPhone>();
};
