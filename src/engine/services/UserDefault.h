#pragma once

#include "engine/base/Singleton.h"
#include "engine/base/Value.h"

#include <string>
#include <string_view>

namespace engine {

/// The stored settings: small values by key, kept between runs in one file of the writable path.
///
/// Changes reach the file at `flush()` and when the object ends. Without a writable path they stay in memory.
class UserDefault : public Singleton<UserDefault> {
public:
    /// Holds a line of `"key" "value"` for each setting.
    static constexpr const char* kFileName = "user-defaults.txt";

    UserDefault();
    ~UserDefault();

    bool getBoolForKey(std::string_view key, bool fallback = false) const;
    int getIntegerForKey(std::string_view key, int fallback = 0) const;
    double getDoubleForKey(std::string_view key, double fallback = 0) const;
    std::string getStringForKey(std::string_view key, std::string_view fallback = {}) const;

    void setBoolForKey(std::string_view key, bool value) { set(key, value ? 1 : 0); }
    void setIntegerForKey(std::string_view key, int value) { set(key, value); }
    void setDoubleForKey(std::string_view key, double value) { set(key, value); }
    void setStringForKey(std::string_view key, std::string_view value) { set(key, value); }
    void deleteValueForKey(std::string_view key);

    /// False when the file could not be written; the next flush then tries again.
    bool flush();

private:
    Value get(std::string_view key, const Value& fallback) const;
    void set(std::string_view key, const Value& value);

    std::string path_;
    ValueMap values_;
    bool isDirty_ = false;
};

}  // namespace engine
