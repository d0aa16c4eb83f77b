#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace server {

/// Nothing unless the whole text is a decimal number.
std::optional<std::int64_t> parseNumber(std::string_view text);

std::optional<std::string> readFile(const std::filesystem::path& file);

}  // namespace server
