/*
 * Turns values into the text that requests carry: JSON lists, escaped typed text and signed sets
 * of fields. The signed sets share one helper, which adds the device's time and a SHA-256 digest
 * of that time between two further texts. The callers choose those texts, and the order in which
 * they are joined is part of what the server has to repeat.
 */
#include "net/RequestFields.h"

#include "engine/base/Clock.h"
#include "net/AnswerFields.h"
#include "util/Hash.h"
#include "util/Settings.h"

namespace Network {
namespace {

using Util::Settings;

ValueMap sign(ValueMap params, const std::string& beforeTime, const std::string& afterTime) {
    // The clock is read once, because "t" and the digest must hold the same time for the digest to
    // be repeatable.
    const std::string time = std::to_string(engine::Clock::now());
    params["t"] = time;
    params["h"] = Util::sha256(beforeTime + time + afterTime);
    return params;
}

}  // namespace

std::string jsonIds(const ValueVector& ids) {
    std::vector<Id> numbers;
    for (const Value& id : ids) numbers.push_back(id.asInt64());
    return jsonList(numbers);
}

// An entry with item_id 3 and item_num 2 becomes [{"item_id":3, "item_num":2}]. The doubled braces
// in the format stand for single ones.
std::string jsonCounts(const ValueVector& entries, std::string_view idKey, std::string_view countKey) {
    std::vector<std::string> objects;
    for (const Value& entry : entries) {
        objects.push_back(fmt::format(R"({{"{}":{}, "{}":{}}})", idKey, getDataLL(entry.asValueMap(), idKey), countKey,
                                      getDataInt(entry.asValueMap(), countKey)));
    }
    return jsonList(objects);
}

// Works byte by byte: "a&b" becomes "a%26b", and a typed "%26" becomes "%2526", so it comes back
// as typed. The bytes of multi-byte UTF-8 characters match none of the four signs and pass
// unchanged.
std::string escapeTyped(std::string_view text) {
    constexpr std::string_view kFormSyntax = "%&=+";
    std::string escaped;
    for (const char byte : text) {
        const bool isSyntax = kFormSyntax.find(byte) != std::string_view::npos;
        escaped += isSyntax ? fmt::format("%{:02X}", static_cast<int>(byte)) : std::string(1, byte);
    }
    return escaped;
}

ValueMap registParams(const std::string& name, const std::string& birthday) {
    const Settings& settings = Settings::current();
    return sign({{"name", escapeTyped(name)}, {"birthday", birthday}}, settings.saltRegist1, settings.saltRegist2);
}

// The password goes into the digest and is not sent as a field.
ValueMap loginParams(const std::string& userId, const std::string& password) {
    return sign({{"user_id", userId}}, Settings::current().saltLogin, password);
}

ValueMap strokeVideoParams(Id charId) {
    const Settings& settings = Settings::current();
    return sign({{"char_id", charId}}, settings.saltVideo1, settings.saltVideo2 + std::to_string(charId));
}

// The field carries the escaped id, but the digest takes it as typed, which is the form that form
// decoding gives back.
ValueMap transferParams(const std::string& transferId) {
    const Settings& settings = Settings::current();
    return sign({{"id", escapeTyped(transferId)}}, settings.saltTransfer1, settings.saltTransfer2 + transferId);
}

}  // namespace Network
