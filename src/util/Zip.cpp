/*
 * Reads one entry out of a zip archive, or unpacks all of them into a folder. Both ways move
 * minizip's cursor to an entry and hand it to the same reader, so the cursor inside the archive
 * handle is the state that the helpers share. The reader fetches the stored bytes, decrypts and
 * inflates them where needed, and then compares size and checksum. Unpacking checks a name before
 * it touches the disk, and writes a file only from content that has passed.
 */
#include "util/Zip.h"

#include "engine/services/FileUtils.h"

#include <minizip/unzip.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <memory>

// This one needs zlib's types before it.
#include <minizip/crypt.h>

namespace Util {
namespace {

using Archive = std::unique_ptr<void, decltype(&unzClose)>;
using Chunk = std::array<char, 64 * 1024>;

constexpr unsigned long kEncryptedFlag = 1;
// An encrypted entry starts with this many bytes that are no content: 100 bytes stored without
// compression take 112 in the archive.
constexpr std::size_t kCipherHeaderSize = 12;
constexpr int kCaseSensitive = 1;

Archive openArchive(const std::string& path) { return {unzOpen64(path.c_str()), unzClose}; }

/// The current entry as it is stored: still compressed, and perhaps encrypted.
std::optional<std::string> readStored(unzFile archive) {
    // Raw mode hands out the bytes without inflating them and without a checksum test, so the
    // checks are left to readCurrentEntry.
    if (unzOpenCurrentFile2(archive, nullptr, nullptr, /*raw=*/1) != UNZ_OK) {
        return std::nullopt;
    }
    std::string stored;
    Chunk chunk;
    int length = 0;
    while ((length = unzReadCurrentFile(archive, chunk.data(), chunk.size())) > 0) {
        stored.append(chunk.data(), static_cast<std::size_t>(length));
    }
    unzCloseCurrentFile(archive);
    return length == 0 ? std::optional(std::move(stored)) : std::nullopt;
}

/// Debian builds minizip without decryption, so we drive its cipher ourselves.
void decrypt(std::string& bytes, const std::string& password) {
    std::array<unsigned long, 256> crcTable;  // wider than zlib's own
    std::copy_n(get_crc_table(), crcTable.size(), crcTable.begin());
    std::array<unsigned long, 3> keys;
    init_keys(password.c_str(), keys.data(), crcTable.data());
    for (char& byte : bytes) {
        int code = static_cast<unsigned char>(byte);
        byte = static_cast<char>(zdecode(keys.data(), crcTable.data(), code));
    }
    // The header goes only now, because decoding its bytes moves the keys on to where the content
    // needs them.
    bytes.erase(0, kCipherHeaderSize);
}

/// Grows with what really comes out, so that a false size in the archive costs no memory.
std::optional<std::string> inflateAtMost(std::string& packed, std::size_t limit) {
    z_stream stream{};
    stream.next_in = reinterpret_cast<Bytef*>(packed.data());
    stream.avail_in = static_cast<uInt>(packed.size());
    // Negative window bits mean a bare deflate stream, which is what a zip holds: no zlib header
    // and no trailer.
    int status = inflateInit2(&stream, -MAX_WBITS);
    constexpr std::size_t kLikelyRatio = 16;
    std::string content;
    content.reserve(std::min(limit, packed.size() * kLikelyRatio));
    Chunk chunk;
    // Output that has just reached the limit gets another turn, as zlib may still have to report
    // the end. So the content can pass the limit by one chunk at most before the loop gives up.
    while (status == Z_OK && content.size() <= limit) {
        stream.next_out = reinterpret_cast<Bytef*>(chunk.data());
        stream.avail_out = chunk.size();
        status = inflate(&stream, Z_NO_FLUSH);
        content.append(chunk.data(), chunk.size() - stream.avail_out);
    }
    inflateEnd(&stream);
    return status == Z_STREAM_END ? std::optional(std::move(content)) : std::nullopt;
}

std::optional<std::string> readCurrentEntry(unzFile archive, const std::string& password) {
    unz_file_info64 info{};
    // Both sizes are bounded before anything is read, which also keeps the packed size within
    // zlib's 32-bit counter.
    if (unzGetCurrentFileInfo64(archive, &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK ||
        std::max(info.compressed_size, info.uncompressed_size) > kMaxZipEntrySize) {
        return std::nullopt;
    }
    std::optional<std::string> content = readStored(archive);
    if (content && (info.flag & kEncryptedFlag) != 0) {
        decrypt(*content, password);
    }
    if (content && info.compression_method == Z_DEFLATED) {
        content = inflateAtMost(*content, info.uncompressed_size);
    }
    // A wrong password shows up here, as a failed inflate or as content of the wrong size or
    // checksum.
    if (!content || content->size() != info.uncompressed_size ||
        crc32_z(0, reinterpret_cast<const Bytef*>(content->data()), content->size()) != info.crc) {
        return std::nullopt;
    }
    return content;
}

/// Empty when the name is unreadable or longer than any path.
std::string currentEntryName(unzFile archive) {
    unz_file_info64 info{};
    std::array<char, 4096> name;
    // minizip adds the closing zero only when the name leaves room for it, so 4095 bytes is the
    // longest name accepted.
    if (unzGetCurrentFileInfo64(archive, &info, name.data(), name.size(), nullptr, 0, nullptr, 0) != UNZ_OK ||
        info.size_filename >= name.size()) {
        return {};
    }
    return name.data();
}

bool staysInsideFolder(const std::string& name) {
    // With a slash added at both ends, one search finds the step up anywhere: ".." becomes "/../"
    // and is refused, while "..a/b" becomes "/..a/b/" and passes.
    return !name.empty() && !name.starts_with('/') && ('/' + name + '/').find("/../") == std::string::npos;
}

bool extractCurrentEntry(unzFile archive, const std::string& target, const std::string& password) {
    if (target.ends_with('/')) {
        return engine::FileUtils::createDirectory(target);
    }
    const std::optional<std::string> content = readCurrentEntry(archive, password);
    return content && engine::FileUtils::write(target, *content);
}

}  // namespace

std::optional<std::string> readZipEntry(const std::string& archivePath, const std::string& entryName,
                                        const std::string& password) {
    const Archive archive = openArchive(archivePath);
    if (!archive || unzLocateFile(archive.get(), entryName.c_str(), kCaseSensitive) != UNZ_OK) {
        return std::nullopt;
    }
    return readCurrentEntry(archive.get(), password);
}

bool extractZip(const std::string& archivePath, const std::string& folder, const std::string& password,
                std::string_view requiredPrefix) {
    const Archive archive = openArchive(archivePath);
    if (!archive) {
        return false;
    }
    int status = unzGoToFirstFile(archive.get());
    for (; status == UNZ_OK; status = unzGoToNextFile(archive.get())) {
        const std::string name = currentEntryName(archive.get());
        if (!staysInsideFolder(name) || !name.starts_with(requiredPrefix) ||
            !extractCurrentEntry(archive.get(), folder + name, password)) {
            return false;
        }
    }
    return status == UNZ_END_OF_LIST_OF_FILE;
}

}  // namespace Util
