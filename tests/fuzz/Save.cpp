// What the game finds in its folder at start: the settings that it saved, and its scrambled files.

#include "Fuzz.h"
#include "engine/services/FileUtils.h"
#include "engine/services/UserDefault.h"
#include "net/PlatformUtils.h"
#include "util/JsonConverter.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes = fuzz::textOf(data, size);
    auto* files = engine::FileUtils::getInstance();
    files->setWritablePath(fuzz::scratch());
    {
        fuzz::inFile(bytes, engine::UserDefault::kFileName);
        engine::UserDefault saved;
        (void)saved.getStringForKey("user_id");
        (void)saved.getIntegerForKey("voice_volume");
        (void)saved.getDoubleForKey("logout_time");
        saved.setStringForKey("user_id", bytes);
        saved.flush();
    }
    engine::UserDefault again;
    if (again.getStringForKey("user_id") != bytes) __builtin_trap();  // What was saved must come back.

    const std::string scrambled = fuzz::inFile(bytes, "logout_time");
    (void)Util::JsonConverter::dictionaryFrom(Network::PlatformUtils::getXORDecryptionChar(scrambled).value_or(""));
    return 0;
}
