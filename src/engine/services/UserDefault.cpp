/*
 * Reads the settings file into a map when constructed and answers the typed getters from that map.
 * Values are held as text whichever setter they came through, just as they are in the file.
 * Changes only raise `isDirty_`, and `flush` then writes the whole map anew. The writable path is
 * looked at once, in the constructor, so the host has to set it before the first use.
 */
#include "engine/services/UserDefault.h"

#include "engine/services/FileUtils.h"

#include <iomanip>
#include <sstream>

namespace engine {

UserDefault::UserDefault() {
    const FileUtils* files = FileUtils::getInstance();
    if (files->getWritablePath().empty()) {
        return;
    }
    path_ = files->getWritablePath() + kFileName;
    std::istringstream stored(files->read(path_).value_or(""));
    // Quoting lets keys and values contain spaces, quotes and line breaks. Reading stops at the
    // first incomplete pair and keeps those before it.
    for (std::string key, value; stored >> std::quoted(key) >> std::quoted(value);) {
        values_[key] = value;
    }
}

UserDefault::~UserDefault() { flush(); }

bool UserDefault::getBoolForKey(std::string_view key, bool fallback) const { return get(key, fallback).asBool(); }

int UserDefault::getIntegerForKey(std::string_view key, int fallback) const { return get(key, fallback).asInt(); }

double UserDefault::getDoubleForKey(std::string_view key, double fallback) const {
    return get(key, fallback).asDouble();
}

std::string UserDefault::getStringForKey(std::string_view key, std::string_view fallback) const {
    return get(key, fallback).asString();
}

void UserDefault::deleteValueForKey(std::string_view key) { isDirty_ |= values_.erase(std::string(key)) > 0; }

bool UserDefault::flush() {
    if (isDirty_ && !path_.empty()) {
        std::ostringstream stored;
        for (const auto& [key, value] : values_) {
            stored << std::quoted(key) << ' ' << std::quoted(value.asString()) << '\n';
        }
        // A failed write leaves the flag up, which is what makes the next flush try again.
        isDirty_ = !FileUtils::write(path_, stored.str());
    }
    return !isDirty_;
}

Value UserDefault::get(std::string_view key, const Value& fallback) const {
    const Value& value = valueAt(values_, key);
    return value.isNull() ? fallback : value;
}

void UserDefault::set(std::string_view key, const Value& value) {
    // Comparing as text means that setting the integer 5 over a loaded "5" is no change and causes
    // no write.
    const Value text = value.asString();
    Value& stored = values_[std::string(key)];
    isDirty_ |= stored != text;
    stored = text;
}

}  // namespace engine
