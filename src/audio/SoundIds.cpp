/*
 * Builds sound paths with fmt; two digits are a minimum width, so 7 becomes "bgm07" and 123 stays
 * "bgm123".
 */
#include "audio/SoundIds.h"

#include <fmt/format.h>
#include <fmt/printf.h>

namespace Sound {

std::string voiceName(const char* pattern, std::int64_t id) { return fmt::sprintf(pattern, id); }

std::string bgmName(std::int64_t number) { return fmt::format("{}/bgm{:02}", BGM_PATH, number); }

std::string seName(std::int64_t number) { return fmt::format("{}/se{:02}", SE_PATH, number); }

}  // namespace Sound
