#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace Util {

/// No entry of ours comes near this; one that claims more is refused.
inline constexpr std::size_t kMaxZipEntrySize = std::size_t{256} << 20;

/// The content of the entry with exactly that name, provided that it came out whole and with the right checksum.
/// The password is for entries under the traditional zip cipher.
std::optional<std::string> readZipEntry(const std::string& archivePath, const std::string& entryName,
                                        const std::string& password = {});

/// Unpacks an archive into a folder whose path ends in "/", and tells whether all of it arrived.
///
/// It stops at an entry that is damaged, that would land outside the folder, or whose name does not start with
/// `requiredPrefix`. The files before that one stay; no file is ever left half written.
bool extractZip(const std::string& archivePath, const std::string& folder, const std::string& password = {},
                std::string_view requiredPrefix = {});

}  // namespace Util
