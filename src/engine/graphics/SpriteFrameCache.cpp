/*
 * Loads sheets of named frames from XML and counts the users of each. The first successful add
 * loads the sheet, later ones only raise the count, and the frames go when the last user removes
 * it. Each frame remembers its sheet for that purpose. Names that match no frame are tried as
 * picture files.
 */
#include "engine/graphics/SpriteFrameCache.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <pugixml.hpp>

#include "engine/base/Log.h"
#include "engine/graphics/TextureCache.h"
#include "engine/services/FileUtils.h"

namespace engine {

bool SpriteFrameCache::addSpriteFramesWithFile(std::string_view sheetPath) {
    if (!isSpriteFramesWithFileLoaded(sheetPath) && !load(sheetPath)) return false;
    ++users_[std::string(sheetPath)];
    return true;
}

void SpriteFrameCache::removeSpriteFramesFromFile(std::string_view sheetPath) {
    const auto users = users_.find(sheetPath);
    // Unknown sheets are ignored, and the count drops here even when the frames stay.
    if (users == users_.end() || --users->second > 0) return;
    std::erase_if(frames_, [&](const auto& entry) { return entry.second.sheetPath == sheetPath; });
    users_.erase(users);
}

SpriteFrame SpriteFrameCache::getSpriteFrameByName(std::string_view name) const {
    const auto entry = frames_.find(name);
    return entry != frames_.end() ? entry->second.frame : TextureCache::getInstance()->addImage(name);
}

bool SpriteFrameCache::load(std::string_view sheetPath) {
    const auto text = FileUtils::getInstance()->read(sheetPath);
    if (!text) {
        reportMissing("file", sheetPath);
        return false;
    }
    pugi::xml_document document;
    if (const auto parsed = document.load_buffer(text->data(), text->size()); !parsed) {
        const auto before = std::string_view(*text).substr(0, parsed.offset);
        log(fmt::format("{}:{}: {}", sheetPath, 1 + std::count(before.begin(), before.end(), '\n'),
                        parsed.description()));
        return false;
    }
    const auto sheet = document.child("sheet");
    // The image is named relative to the sheet: "b.png" in "ui/a.xml" means "ui/b.png".
    const auto imagePath = std::filesystem::path(sheetPath).replace_filename(sheet.attribute("image").value());
    Texture* texture = TextureCache::getInstance()->addImage(imagePath.string());
    if (!texture) return false;
    for (const auto frame : sheet.children("frame")) {
        const auto number = [&](const char* name) { return frame.attribute(name).as_int(); };
        // A name that is already there is taken over by this sheet, and goes when this sheet does.
        frames_[frame.attribute("name").value()] = {{texture, {{number("x"), number("y")}, {number("w"), number("h")}}},
                                                    std::string(sheetPath)};
    }
    return true;
}

}  // namespace engine
