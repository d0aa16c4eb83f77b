/*
 * Plays one random voice clip from a pool that grows with the characters the player owns.
 */
#include "framework/base/Voices.h"

#include "audio/SoundManager.h"
#include "data/player/TCharacter.h"

namespace Scenes {

void playVoice(std::vector<std::string> always, const std::vector<CatVoice>& whenOwned) {
    for (const CatVoice& voice : whenOwned) {
        // `always` is this function's own copy, so the caller's list isn't changed.
        if (DataBase::TCharacterDao::getInstance()->isById(voice.charId)) always.emplace_back(voice.clip);
    }
    Sound::SoundManager::getInstance()->playRandomSEVoice(always);
}

}  // namespace Scenes
