#pragma once

#include <map>
#include <string>
#include <string_view>

#include "server/Types.h"

namespace server {

/// The fields of a request body. Asking for one that is missing or misshapen refuses the request.
class Form {
public:
    /// The game escapes only what the player typed, and "+" is never a space.
    explicit Form(std::string_view body);

    bool has(const std::string& key) const { return fields_.contains(key); }
    const std::string& text(const std::string& key) const;
    std::int64_t number(const std::string& key) const;
    std::int64_t numberIn(const std::string& key, std::int64_t low, std::int64_t high) const;
    bool flag(const std::string& key) const { return numberIn(key, 0, 1) == 1; }

    const std::map<std::string, std::string>& fields() const { return fields_; }

private:
    std::map<std::string, std::string> fields_;
};

}  // namespace server
