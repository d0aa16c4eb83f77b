#include "util/Hash.h"

#include <array>

#include <fmt/format.h>
#include <openssl/evp.h>

namespace Util {

SHA256::SHA256() : context_(EVP_MD_CTX_new(), EVP_MD_CTX_free) { init(); }

void SHA256::init() { EVP_DigestInit_ex(context_.get(), EVP_sha256(), nullptr); }

void SHA256::update(const void* bytes, std::size_t length) { EVP_DigestUpdate(context_.get(), bytes, length); }

void SHA256::final(unsigned char* digest) { EVP_DigestFinal_ex(context_.get(), digest, nullptr); }

std::string sha256(std::string_view bytes) {
    std::array<unsigned char, SHA256::kDigestSize> digest{};
    SHA256 hash;
    hash.update(bytes.data(), bytes.size());
    hash.final(digest.data());
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

std::string base64(std::string_view bytes, std::size_t lineLength) {
    std::string text((bytes.size() + 2) / 3 * 4, '\0');
    EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), reinterpret_cast<const unsigned char*>(bytes.data()),
                    static_cast<int>(bytes.size()));
    if (lineLength == 0) return text;

    std::string lines;
    for (std::size_t start = 0; start < text.size(); start += lineLength)
        lines += text.substr(start, lineLength) + '\n';
    return lines;
}

}  // namespace Util
