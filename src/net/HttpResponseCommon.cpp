/*
 * Parses an answer's body once, keeping it as re-serialized JSON text and a result code; the value
 * map is built from that text on each call.
 */
#include "net/HttpResponseCommon.h"

#include "util/JsonConverter.h"

#include <picojson.h>

#include <stdexcept>

namespace Network {

HttpResponseCommon::HttpResponseCommon(const engine::HttpResponse& response) {
    if (!response.isSucceeded()) return;

    picojson::value document;
    try {
        if (!picojson::parse(document, response.body).empty()) return;
    } catch (const std::overflow_error&) {
        return;  // A number that no double can hold.
    }

    json_ = document.serialize();
    // The object test comes first, because picojson's lookup by key throws on any other type.
    if (document.is<picojson::object>() && document.get("status").is<double>()) {
        resultCode_ = static_cast<ResultId>(Value(document.get("status").get<double>()).asInt());
    }
}

ValueMap HttpResponseCommon::toValueMap() const { return Util::JsonConverter::dictionaryFrom(json_); }

}  // namespace Network
