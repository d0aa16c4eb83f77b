/*
 * Gives the network tests a started game in a temporary folder, with a recording phone and
 * presenter in place of the real ones. The constructor creates the folder, sets the clock and
 * calls restart(), which rebuilds the singletons around the same files. Tests then send requests
 * and call settle() to have them carried out.
 */
#include "net/Device.h"

#include "data/DataManager.h"
#include "engine/base/Clock.h"
#include "engine/scene/Scheduler.h"
#include "engine/services/FileUtils.h"
#include "engine/services/HttpClient.h"
#include "net/PlatformUtils.h"

#include <cstdlib>

using namespace engine;

std::optional<JavaValue> RecordingPhone::callStatic(const JavaCall& call) {
    std::string line = call.method;
    for (const JavaValue& argument : call.arguments) {
        if (const auto* text = std::get_if<std::string>(&argument)) line += " " + *text;
        if (const auto* number = std::get_if<int>(&argument)) line += " " + std::to_string(*number);
    }
    calls.push_back(line);
    // The call is already on record when it is counted, so the first id is phone-1.
    if (call.method == "generateUUID") return "phone-" + std::to_string(callsOf("generateUUID").size());
    return call.resultType;
}

Strings RecordingPhone::callsOf(const std::string& method) const {
    Strings found;
    for (const std::string& line : calls) {
        // For a call without arguments the offset would lie one past the end, where substr throws;
        // the minimum makes the result an empty string.
        if (line.starts_with(method)) found.push_back(line.substr(std::min(line.size(), method.size() + 1)));
    }
    return found;
}

Device::Device() {
    // mkdtemp overwrites the six X's in place, so it needs a string that can be changed.
    std::string name = testing::TempDir() + "mewlark-net-XXXXXX";
    folder = mkdtemp(name.data());
    Clock::setSource([this] { return static_cast<double>(now); });
    restart();
}

Device::~Device() {
    destroySingletons();
    // The clock source holds this fixture's pointer and must not outlive it.
    Clock::setSource({});
    std::filesystem::remove_all(folder);
}

void Device::restart() {
    destroySingletons();
    FileUtils::getInstance()->setWritablePath(folder / "files");
    FileUtils::getInstance()->setAssetRoot(folder);
    Java::getInstance()->setRuntime(phone);

    auto presenter = std::make_unique<RecordingPresenter>();
    // The presenter is handed over in the next line; this plain pointer is good until the next
    // restart, which also starts with an empty popup list.
    screen = presenter.get();
    Network::Presenter::install(std::move(presenter));
    DataBase::DataManager::getInstance()->masterVersionCallback = [] {
        return Network::PlatformUtils::getInstance()->getMasterVersion();
    };
    Network::PlatformUtils::getInstance()->loadDataFromFile();
}

void Device::settle() {
    do {
        HttpClient::getInstance()->waitUntilIdle();
        // A frame can send follow-up requests, so idleness is checked after it. At least one frame
        // runs even if nothing was pending.
        Scheduler::getInstance()->update(0.125f);
    } while (!HttpClient::getInstance()->isIdle());
}

std::string Device::readFile(const std::string& name) const {
    return FileUtils::getInstance()->read((folder / "files" / name).string()).value_or("(missing)");
}
