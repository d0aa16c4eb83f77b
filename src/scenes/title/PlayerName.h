#pragma once

#include <string>

#include "net/Types.h"
#include "util/UtilTool.h"

namespace Scenes {

/// What is kept of a typed name: no spaces, and at most eight characters.
inline std::string tidyName(const std::string& typed) {
    constexpr int kLongestName = 8;
    return Util::UtilTool::cutString(Util::UtilTool::trimString(typed), kLongestName);
}

inline bool isNameRefusal(Network::ResultId status) {
    return status >= Network::NameLength && status <= Network::NameForbidden;
}

inline const char* nameRefusalText(Network::ResultId refusal) {
    if (refusal == Network::NameCharacters) return "ひらがな・カタカナ・英数字で、\n入力してください。";
    if (refusal == Network::NameForbidden) return "使用禁止文字が含まれています。";
    return "ひらがな・カタカナ・英数字で、\n8文字以内を入力してください。";
}

}  // namespace Scenes
