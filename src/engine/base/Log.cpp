#include "engine/base/Log.h"

#include <fmt/format.h>

#include <cstdlib>

namespace engine {
namespace {

std::function<void(std::string_view, std::string_view)> missingHandler;

}  // namespace

void log(std::string_view line) { std::fputs(fmt::format("{}\n", line).c_str(), stderr); }

void logDebug(std::string_view line) {
    static const bool wanted = std::getenv("MEWLARK_DEBUG") != nullptr;
    if (wanted) log(line);
}

void reportMissing(std::string_view kind, std::string_view name) {
    logDebug(fmt::format("missing {}: {}", kind, name));
    if (missingHandler) missingHandler(kind, name);
}

void setMissingHandler(std::function<void(std::string_view, std::string_view)> handler) {
    missingHandler = std::move(handler);
}

}  // namespace engine
