#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/base/Singleton.h"
#include "engine/graphics/Texture.h"

namespace engine {

/// The frames of the loaded sprite sheets, by name.
class SpriteFrameCache : public Singleton<SpriteFrameCache> {
public:
    /// False when the sheet is missing or malformed.
    bool addSpriteFramesWithFile(std::string_view sheetPath);
    /// Undoes one addition. A scene is built before the one it replaces dies, so both may be using the sheet.
    void removeSpriteFramesFromFile(std::string_view sheetPath);
    bool isSpriteFramesWithFileLoaded(std::string_view sheetPath) const { return users_.contains(sheetPath); }

    /// The frame of a loaded sheet, or else the picture file of that name. Empty, and reported, when there is neither.
    SpriteFrame getSpriteFrameByName(std::string_view name) const;

private:
    struct Entry {
        SpriteFrame frame;
        std::string sheetPath;
    };

    bool load(std::string_view sheetPath);

    std::map<std::string, Entry, std::less<>> frames_;
    std::map<std::string, int, std::less<>> users_;
};

}  // namespace engine
