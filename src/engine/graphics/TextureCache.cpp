/*
 * Finds textures by full path through weak references in known_, while newestFirst_ holds strong
 * ones to the latest within a byte budget. places_ leads from a texture to its spot in that list,
 * so keep and letGo must change the list, places_ and keptBytes_ together.
 */
#include "engine/graphics/TextureCache.h"

#include "engine/base/Log.h"
#include "engine/services/FileUtils.h"

namespace engine {
namespace {

/// Files are known by where they lie, so that a download overrides the shipped picture of the same name.
std::string fullKeyOf(std::string_view key) {
    std::string fullPath = FileUtils::getInstance()->fullPathForFilename(key);
    return fullPath.empty() ? std::string(key) : fullPath;
}

}  // namespace

Texture* TextureCache::addImage(std::string_view path) {
    Texture* texture = tryImage(path);
    if (!texture) reportMissing("file", path);
    return texture;
}

Texture* TextureCache::tryImage(std::string_view path) {
    const std::string fullPath = FileUtils::getInstance()->fullPathForFilename(path);
    if (fullPath.empty()) return nullptr;
    // A texture dropped from the list is still found here while someone else holds it, and keep
    // puts it back in front.
    if (Texture* known = find(fullPath)) return keep(known);
    const auto size = Image::measure(fullPath);
    if (!size) return nullptr;
    return known_[fullPath] = keep(makeRef<Texture>(fullPath, *size));
}

Texture* TextureCache::addImage(Image image, std::string_view key) {
    removeTextureForKey(key);
    return known_[fullKeyOf(key)] = keep(makeRef<Texture>(std::move(image)));
}

Texture* TextureCache::getTextureForKey(std::string_view key) const { return find(fullKeyOf(key)); }

void TextureCache::removeTextureForKey(std::string_view key) {
    if (const auto entry = known_.extract(fullKeyOf(key))) letGo(entry.mapped());
}

Texture* TextureCache::find(const std::string& fullKey) const {
    const auto entry = known_.find(fullKey);
    return entry == known_.end() ? nullptr : entry->second.get();
}

Texture* TextureCache::keep(const RefPtr<Texture>& texture) {
    if (const auto place = places_.find(texture); place != places_.end()) {
        newestFirst_.splice(newestFirst_.begin(), newestFirst_, place->second);
        return texture;
    }
    const Size size = texture->getContentSize();
    // Counts decoded bytes, even if nothing is decoded yet. At four bytes a pixel, twelve 1024 by
    // 1024 pictures fill kKeptBytes exactly, and a thirteenth pushes out the oldest.
    newestFirst_.push_front({texture, static_cast<size_t>(size.width * size.height) * sizeof(Color)});
    places_[texture] = newestFirst_.begin();
    keptBytes_ += newestFirst_.front().bytes;
    while (keptBytes_ > kKeptBytes) letGo(newestFirst_.back().texture);
    return texture;
}

void TextureCache::letGo(const Texture* texture) {
    const auto place = places_.extract(texture);
    if (!place) return;
    // Comes before the erase, which may drop the last strong reference while callers still use the
    // plain pointer they were given.
    holdForFrame(texture);
    keptBytes_ -= place.mapped()->bytes;
    newestFirst_.erase(place.mapped());
}

}  // namespace engine
