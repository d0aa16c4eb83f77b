#pragma once

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <string_view>

namespace fuzz {

inline std::string_view textOf(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

/// A folder of this process's own, ending in "/", for what only a file can carry.
inline const std::string& scratch() {
    static const std::string folder = [] {
        std::string name = std::filesystem::temp_directory_path() / "mewlark-fuzz-XXXXXX";
        if (!mkdtemp(name.data())) throw std::runtime_error("cannot make " + name);
        return name + "/";
    }();
    return folder;
}

/// Empties the scratch folder, writes the bytes to a file in it and gives its path.
inline std::string inFile(std::string_view bytes, const std::string& name) {
    for (const auto& entry : std::filesystem::directory_iterator(scratch())) std::filesystem::remove_all(entry.path());
    const std::string path = scratch() + name;
    std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return path;
}

}  // namespace fuzz
