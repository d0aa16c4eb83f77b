/*
 * Names the sounds of the game as asset paths, either as fixed constants or through functions that
 * fill in a number. The sound manager takes these values as they are and adds ".ogg" when it looks
 * up the file. Music and effects that master data gives by number go through `bgmName` and
 * `seName`; voice clips go through `voiceName` with one of the patterns near the end.
 */
#pragma once

#include <cstdint>
#include <string>

/// A sound id is the asset path of an Ogg file without its ending.
namespace Sound {

// Null differs from an empty name: `playBGM` stops the music for null but ignores an empty string.
inline constexpr const char* BGM_NONE = nullptr;
// For `playSE` null means that nothing starts and 0 comes back.
inline constexpr const char* SE_NONE = nullptr;

// None of these folders ends in a slash, so whoever joins one to a file name must supply it.
inline constexpr const char* BGM_PATH = "Sound/Bgm";
inline constexpr const char* SE_PATH = "Sound/Se";
inline constexpr const char* VOICE_PATH = "Sound/Voice";

inline constexpr const char* BGM_TITLE = "Sound/Bgm/bgm01";
inline constexpr const char* BGM_HOME_NOON = "Sound/Bgm/bgm02";
inline constexpr const char* BGM_HOME_EVENING = "Sound/Bgm/bgm03";
inline constexpr const char* BGM_HOME_NIGHT = "Sound/Bgm/bgm04";
inline constexpr const char* BGM_EVENT = "Sound/Bgm/bgm05";
inline constexpr const char* BGM_QUEST_MAP = "Sound/Bgm/bgm06";
// The same file as `BGM_QUEST_MAP`. `playBGM` compares paths, so going from one to the other lets
// the track run on.
inline constexpr const char* BGM_QUEST_SUCCESS = "Sound/Bgm/bgm06";
inline constexpr const char* BGM_QUEST_FAILD = "Sound/Bgm/bgm07";
inline constexpr const char* BGM_ATELIER = "Sound/Bgm/bgm08";
inline constexpr const char* BGM_CAT_GALLERY = "Sound/Bgm/bgm09";
inline constexpr const char* BGM_GACHA = "Sound/Bgm/bgm10";

// Jingles live in a folder of their own, which `bgmName` and `seName` cannot reach.
inline constexpr const char* JINGLE_QUEST_START = "Sound/Jingle/jin01";
inline constexpr const char* JINGLE_QUEST_GREAT = "Sound/Jingle/jin02";
inline constexpr const char* JINGLE_QUEST_SUCCESS = "Sound/Jingle/jin03";
inline constexpr const char* JINGLE_QUEST_FAILD = "Sound/Jingle/jin04";
inline constexpr const char* JINGLE_QUEST_START_ANIM = "Sound/Jingle/jin05";

inline constexpr const char* SE_START = "Sound/Se/se01";
inline constexpr const char* SE_TOUCH = "Sound/Se/se02";
inline constexpr const char* SE_CANCEL = "Sound/Se/se03";
inline constexpr const char* SE_LOGIN_BONUS = "Sound/Se/se04";
inline constexpr const char* SE_CUTIN = "Sound/Se/se11";
inline constexpr const char* SE_GAUGE = "Sound/Se/se12";
inline constexpr const char* SE_STAMP = "Sound/Se/se13";
inline constexpr const char* SE_QUEST_START = "Sound/Se/se14";
inline constexpr const char* SE_RECIPE_COMPLETE = "Sound/Se/se15";
inline constexpr const char* SE_SCROLL = "Sound/Se/se16";
inline constexpr const char* SE_QUEST_COMPLETED = "Sound/Se/se17";
inline constexpr const char* SE_SHUTTER = "Sound/Se/se18";
inline constexpr const char* SE_CUTIN1 = "Sound/Se/se19";
inline constexpr const char* SE_CUTIN2 = "Sound/Se/se20";
inline constexpr const char* SE_CUTIN3 = "Sound/Se/se21";
inline constexpr const char* SE_CUTIN4 = "Sound/Se/se22";
inline constexpr const char* SE_GACHA1 = "Sound/Se/se23";
inline constexpr const char* SE_GACHA2 = "Sound/Se/se24";
inline constexpr const char* SE_GACHA3 = "Sound/Se/se25";
inline constexpr const char* SE_GACHA4 = "Sound/Se/se26";
inline constexpr const char* SE_GACHA5 = "Sound/Se/se27";
inline constexpr const char* SE_GACHA6 = "Sound/Se/se28";
inline constexpr const char* SE_GACHA7 = "Sound/Se/se29";
inline constexpr const char* SE_MAKE2 = "Sound/Se/se30";
inline constexpr const char* SE_MAKE_PRESENT = "Sound/Se/se31";
inline constexpr const char* SE_MAKE_FOOD = "Sound/Se/se33";
inline constexpr const char* SE_EVENT_ORDER = "Sound/Se/se34";
inline constexpr const char* SE_ORDER = "Sound/Se/se35";
inline constexpr const char* SE_CLOTH = "Sound/Se/se36";
inline constexpr const char* SE_KISS = "Sound/Se/se37";
inline constexpr const char* SE_DROP = "Sound/Se/se38";
inline constexpr const char* SE_TAP = "Sound/Se/se39";

// Patterns for `voiceName`. A voice id is a character id followed by a four-digit clip number.
inline constexpr const char* VOICE = "Sound/Voice/%lld";
// The plain `%d` also takes the 64-bit id, because fmt reads the size from the argument; 12 gives
// "Sound/Voice/120000".
inline constexpr const char* VOICE_TITLECALL = "Sound/Voice/%d0000";
inline constexpr const char* VOICE_FAVORITE = "Sound/Voice/%lld0002";
// For character 12 this gives "Sound/Voice/121023", which is clip 1023.
inline constexpr const char* VOICE_CAT_VOICE = "Sound/Voice/%lld1023";

/// Fills a voice pattern: `VOICE` with a voice id, the others with a character id.
std::string voiceName(const char* pattern, std::int64_t id);
/// The music and the effect that master data names by number.
std::string bgmName(std::int64_t number);
// Numbers below 10 get a leading zero to match the constants: 3 gives "Sound/Se/se03", the path of
// `SE_CANCEL`.
std::string seName(std::int64_t number);

}  // namespace Sound
