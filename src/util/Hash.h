#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

struct evp_md_ctx_st;

namespace Util {

/// The SHA-256 digest of bytes that are fed in pieces.
class SHA256 {
public:
    static constexpr std::size_t kDigestSize = 32;

    SHA256();

    /// Starts afresh; a new object is ready without it.
    void init();
    void update(const void* bytes, std::size_t length);
    /// Writes `kDigestSize` bytes.
    void final(unsigned char* digest);

private:
    std::unique_ptr<evp_md_ctx_st, void (*)(evp_md_ctx_st*)> context_;
};

/// The digest as 64 lowercase hexadecimal characters.
std::string sha256(std::string_view bytes);

/// Standard Base64. With a line length, every line ends in a line feed, the last one too.
std::string base64(std::string_view bytes, std::size_t lineLength = 0);

}  // namespace Util
