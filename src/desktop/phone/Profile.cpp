#include "desktop/phone/Profile.h"

#include <filesystem>
#include <random>

#include <fmt/chrono.h>

#include "engine/base/Clock.h"
#include "engine/services/FileUtils.h"

using engine::FileUtils;

namespace desktop {

std::string phonePath(const std::string& name) { return FileUtils::getInstance()->getWritablePath() + "phone/" + name; }

std::string newUuid() {
    std::random_device source;
    std::string uuid = "xxxxxxxx-xxxx-4xxx-axxx-xxxxxxxxxxxx";
    for (char& digit : uuid) {
        if (digit == 'x') digit = "0123456789abcdef"[source() % 16];
    }
    return uuid;
}

bool saveToFolder(const std::string& folder, const std::string& imagePath, const std::string& text) {
    const std::string stem =
        phonePath(fmt::format("{}/{:%Y%m%d-%H%M%S}-{:.8}", folder, fmt::localtime(engine::Clock::now()), newUuid()));
    if (!imagePath.empty()) {
        const auto image = FileUtils::getInstance()->read(imagePath);
        const std::string ending = std::filesystem::path(imagePath).extension();
        if (!image || !FileUtils::write(stem + ending, *image)) return false;
    }
    return text.empty() ? !imagePath.empty() : FileUtils::write(stem + ".txt", text);
}

}  // namespace desktop
