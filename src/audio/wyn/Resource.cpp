/*
 * Loads an asset and hands out its payload as text, bytes, a texture or a sprite. Header and
 * payload share one buffer; decrypt XORs the start of the payload in place, and the conversions
 * read whatever stands after the header, so decrypting has to come between loading and converting.
 * Textures are cached under the file's full path, and createTexture looks there before it reads
 * the file.
 */
#include "audio/wyn/Resource.h"

#include <algorithm>

#include "engine/graphics/Sprite.h"
#include "engine/graphics/TextureCache.h"
#include "engine/services/FileUtils.h"
#include "util/Hash.h"

namespace wyn {
namespace {

constexpr std::size_t kKeyLength = 256;
constexpr std::size_t kLeastScrambled = 1024;

engine::Sprite* spriteOf(engine::Texture* texture) {
    return texture ? engine::create<engine::Sprite>(engine::SpriteFrame(texture)) : nullptr;
}

}  // namespace

bool Resource::initWithFile(const std::string& path) {
    const auto* files = engine::FileUtils::getInstance();
    // An unreadable file counts as an empty one, too short for a header. The path is set last
    // because loading the bytes clears the whole object, path included.
    if (!initWithFastSetData(files->read(path).value_or(""))) return false;
    path_ = files->fullPathForFilename(path);
    return true;
}

bool Resource::initWithFastSetData(std::string bytes) {
    clear();
    if (bytes.size() < kHeaderSize) return false;
    data_ = std::move(bytes);
    return true;
}

void Resource::clear() { *this = Resource(); }

std::size_t Resource::calcEncryptedSize(std::size_t payloadLength) {
    // A third of the payload, but at least 1024 bytes and never more than there is: 600 bytes give
    // 600, 2000 give 1024 and 9000 give 3000.
    return std::min(payloadLength, std::max(kLeastScrambled, payloadLength / 3));
}

std::string Resource::createKey(std::string_view passPhrase) const {
    const std::string salt = std::string(passPhrase) + data_.substr(0, kHeaderSize);
    std::string key;
    std::string digest;
    // The first digest hashes the salt alone, each later one the digest before it followed by the
    // salt.
    while (key.size() < kKeyLength) {
        digest = Util::sha256(digest + salt);
        key += digest;
    }
    return key;
}

void Resource::decrypt(std::string_view passPhrase, std::size_t length) {
    const std::size_t size = payload().size();
    const std::size_t count = length == 0 ? calcEncryptedSize(size) : std::min(length, size);
    const std::string key = createKey(passPhrase);
    // The header stays untouched, as the key is made from it; a second call with the same phrase
    // and length thus undoes the first.
    for (std::size_t i = 0; i < count; ++i) data_[kHeaderSize + i] ^= key[i % kKeyLength];
}

// The data is either empty or at least a header long. A start past the end would make substr
// throw, hence the 0 for empty data.
std::string_view Resource::payload() const { return std::string_view(data_).substr(data_.empty() ? 0 : kHeaderSize); }

void Resource::memCopy(std::span<char> destination) const { payload().copy(destination.data(), destination.size()); }

std::string Resource::asString() const { return std::string(payload()); }

Resource::Data Resource::asData() const { return {payload().begin(), payload().end()}; }

engine::RefPtr<engine::Texture> Resource::asTexture() const {
    // The path is the cache key, so a resource set from bytes alone gives no texture.
    if (path_.empty()) return nullptr;
    if (auto cached = findTexture(path_)) return cached;
    auto image = engine::Image::decode(payload());
    return image ? engine::TextureCache::getInstance()->addImage(std::move(*image), path_) : nullptr;
}

engine::Sprite* Resource::asSprite() const { return spriteOf(asTexture()); }

Resource Resource::decrypted(const std::string& path, std::string_view passPhrase) {
    Resource resource;
    if (resource.initWithFile(path)) resource.decrypt(passPhrase);
    return resource;
}

std::string Resource::createString(const std::string& path, std::string_view passPhrase) {
    return decrypted(path, passPhrase).asString();
}

Resource::Data Resource::createData(const std::string& path, std::string_view passPhrase) {
    return decrypted(path, passPhrase).asData();
}

engine::RefPtr<engine::Texture> Resource::createTexture(const std::string& path, std::string_view passPhrase) {
    if (auto cached = findTexture(path)) return cached;
    return decrypted(path, passPhrase).asTexture();
}

engine::Sprite* Resource::createSprite(const std::string& path, std::string_view passPhrase) {
    return spriteOf(createTexture(path, passPhrase));
}

engine::RefPtr<engine::Texture> Resource::findTexture(const std::string& path) {
    const std::string fullPath = engine::FileUtils::getInstance()->fullPathForFilename(path);
    return engine::TextureCache::getInstance()->getTextureForKey(fullPath);
}

}  // namespace wyn
