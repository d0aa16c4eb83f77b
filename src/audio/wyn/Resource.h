#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Ref.h"

namespace engine {
class Sprite;
class Texture;
}  // namespace engine

namespace wyn {

/// An encrypted asset: a clear header, then a payload whose start is scrambled with a key made from that header.
class Resource {
public:
    using Data = std::vector<std::uint8_t>;

    static constexpr std::size_t kHeaderSize = 16;

    /// Both are false for something too short to have a header.
    bool initWithFile(const std::string& path);
    bool initWithFastSetData(std::string bytes);
    void clear();

    static std::size_t calcEncryptedSize(std::size_t payloadLength);
    std::string createKey(std::string_view passPhrase) const;
    /// Its own inverse. A length of 0 stands for the usual one. A wrong phrase goes unnoticed.
    void decrypt(std::string_view passPhrase, std::size_t length = 0);

    std::string_view payload() const;
    /// Copies as much of the payload as fits.
    void memCopy(std::span<char> destination) const;
    std::string asString() const;
    Data asData() const;
    engine::RefPtr<engine::Texture> asTexture() const;
    engine::Sprite* asSprite() const;

    /// Each loads and decrypts a file, and gives something empty when that fails.
    static std::string createString(const std::string& path, std::string_view passPhrase);
    static Data createData(const std::string& path, std::string_view passPhrase);
    static engine::RefPtr<engine::Texture> createTexture(const std::string& path, std::string_view passPhrase);
    static engine::Sprite* createSprite(const std::string& path, std::string_view passPhrase);
    static engine::RefPtr<engine::Texture> findTexture(const std::string& path);

private:
    static Resource decrypted(const std::string& path, std::string_view passPhrase);

    std::string path_;
    std::string data_;
};

}  // namespace wyn
