#pragma once

#include <list>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/base/Singleton.h"
#include "engine/graphics/Texture.h"

namespace engine {

/// Shares one texture among all users of a picture file, and keeps the latest ones in case they are wanted again.
class TextureCache : public Singleton<TextureCache> {
public:
    /// Older textures live only for as long as something else holds them.
    static constexpr size_t kKeptBytes = 48 << 20;

    /// Null, and reported as missing, when the file is absent or is no picture.
    Texture* addImage(std::string_view path);
    /// The same without the report, for a picture that need not exist.
    Texture* tryImage(std::string_view path);
    /// Files pixels under a name, in place of whatever had it.
    Texture* addImage(Image image, std::string_view key);
    /// Looks without loading.
    Texture* getTextureForKey(std::string_view key) const;
    /// The next request reads the file again. Those who hold the old texture keep it.
    void removeTextureForKey(std::string_view key);

private:
    struct Kept {
        RefPtr<Texture> texture;
        size_t bytes;
    };

    Texture* find(const std::string& fullKey) const;
    Texture* keep(const RefPtr<Texture>& texture);
    void letGo(const Texture* texture);

    std::unordered_map<std::string, WeakRef<Texture>> known_;
    std::list<Kept> newestFirst_;
    std::unordered_map<const Texture*, std::list<Kept>::iterator> places_;
    size_t keptBytes_ = 0;
};

}  // namespace engine
