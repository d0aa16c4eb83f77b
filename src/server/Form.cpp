/*
 * Splits a request body into a map of fields and reads them as text or numbers. Each reader builds
 * on the one before: `numberIn` calls `number`, which calls `text`, and each adds its own check.
 */
#include "server/Form.h"

#include <algorithm>
#include <charconv>

#include "server/Text.h"

namespace server {
namespace {

std::string percentDecoded(std::string_view text) {
    std::string decoded;
    for (std::size_t i = 0; i < text.size(); ++i) {
        unsigned char byte = 0;
        const char* digits = text.data() + i + 1;
        // Both characters must be hex digits, otherwise the percent sign is kept as it is: "%41"
        // becomes "A", while "%4g" and a final "%4" stay unchanged.
        if (text[i] == '%' && i + 2 < text.size() && std::from_chars(digits, digits + 2, byte, 16).ptr == digits + 2) {
            decoded += static_cast<char>(byte);
            i += 2;
        } else {
            decoded += text[i];
        }
    }
    return decoded;
}

}  // namespace

Form::Form(std::string_view body) {
    while (!body.empty()) {
        const std::string_view pair = body.substr(0, body.find('&'));
        // The last pair has no "&" behind it, and `min` keeps the cut within the body.
        body.remove_prefix(std::min(body.size(), pair.size() + 1));
        const std::size_t equals = pair.find('=');
        // A piece without "=" is skipped, so its key counts as missing.
        if (equals == std::string_view::npos) continue;
        const std::string_view key = pair.substr(0, equals);
        const std::string_view value = pair.substr(equals + 1);
        // The first of repeated keys wins, since `emplace` does not overwrite: "a=1&a=2" gives 1.
        fields_.emplace(key, key == "name" || key == "id" ? percentDecoded(value) : std::string(value));
    }
}

const std::string& Form::text(const std::string& key) const {
    const auto field = fields_.find(key);
    if (field == fields_.end()) throw Refusal(Status::Malformed, key + " is missing");
    return field->second;
}

std::int64_t Form::number(const std::string& key) const {
    const auto value = parseNumber(text(key));
    if (!value) throw Refusal(Status::Malformed, key + " is not a number");
    return *value;
}

std::int64_t Form::numberIn(const std::string& key, std::int64_t low, std::int64_t high) const {
    const std::int64_t value = number(key);
    if (value < low || value > high) throw Refusal(Status::Malformed, key + " is out of range");
    return value;
}

}  // namespace server
