#pragma once

// What the stories, the talks and the cut-ins do alike with a character's line.

#include "framework/Prelude.h"

namespace Scenes {

inline std::string withPlayerName(std::string_view text) {
    return UtilTool::replaceStr(text, "##PLAYERS_NAME##", UserData::getInstance()->getUserName());
}

/// An id of 0 or less stands for a line without a voice.
inline void speakLine(Id voiceId) {
    if (voiceId > 0) Sound::SoundManager::getInstance()->playSEVoice(fmt::format("{}/{}", Sound::VOICE_PATH, voiceId));
}

}  // namespace Scenes
