// A resource pack as it is downloaded: a zip that is unpacked into the game's folder, and only below res/.

#include "Fuzz.h"
#include "util/Zip.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string archive = fuzz::inFile(fuzz::textOf(data, size), "pack.zip");
    const std::string folder = fuzz::scratch() + "game";
    std::filesystem::create_directory(folder);
    (void)Util::extractZip(archive, folder + "/", {}, "res/");
    for (const auto& entry : std::filesystem::recursive_directory_iterator(fuzz::scratch())) {
        const std::string path = entry.path().string();
        if (path != archive && !path.starts_with(folder)) __builtin_trap();  // Something landed outside the folder.
        if (path.starts_with(folder + "/") && !path.starts_with(folder + "/res")) __builtin_trap();  // Or beside res/.
    }
    return 0;
}
