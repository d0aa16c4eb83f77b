#include "server/Json.h"

#include "server/Text.h"

namespace server {

// A field that an older document lacks keeps its default, so records can grow without a migration.
#define RECORD(Type, ...)                                                        \
    void to_json(Json& nlohmann_json_j, const Type& nlohmann_json_t) {           \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(NLOHMANN_JSON_TO, __VA_ARGS__)) \
    }                                                                            \
    void from_json(const Json& json, Type& record) {                             \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(READ_FIELD, __VA_ARGS__))       \
    }
// Only an absent key is passed over; a key that holds the wrong type makes get_to throw.
#define READ_FIELD(field) \
    if (json.contains(#field)) json.at(#field).get_to(record.field);

RECORD(Reward, object_type, object_id, object_num)
RECORD(Cat, char_id, level, friendly, costume_id, equip_weapon, equip_head, equip_body, stroke_at)
RECORD(Equip, serial_id, equip_id, level, exp, atk, favorite)
RECORD(Visit, char_id, start_at, end_at, message_id, is_appear)
RECORD(Meal, food_id, start_at, end_at)
RECORD(Team, team_id, quest_id, characters, motivation, end_at)
RECORD(Mission, mission_id, status, progress, is_new, completed_at)
RECORD(Mail, serial_id, object_type, object_id, object_num, title, reward_at, received_at)
RECORD(DeviceKey, password, tokenDigest)
RECORD(Account, id, name, birthday, transferId, nextTransferId, key, formerKeys, tutorial, tutorialGranted, helps,
       favoriteCat, lastLoginDay, missionDay, freeGachaDay, loginStamps, items, foods, presents, equips,
       lastEquipSerial, cats, costumes, stories, fields, meal, visits, lastVideoAt, unlockedQuests, teams, missions,
       mails, lastMailSerial, boughtCoins, spending)

std::string toDocument(const Account& account) { return Json(account).dump(); }

Account fromDocument(const std::string& document) { return Json::parse(document).get<Account>(); }

Json jsonField(const Form& form, const std::string& key) {
    // The last argument makes a parse error come back as a discarded value instead of an
    // exception, so that it can become a refusal.
    Json value = Json::parse(form.text(key), nullptr, false);
    require(!value.is_discarded(), "a field is not JSON", Status::Malformed);
    return value;
}

// The result points into `value`, which must outlive it.
const Json::array_t& listOf(const Json& value) {
    require(value.is_array(), "a list is expected", Status::Malformed);
    return value.get_ref<const Json::array_t&>();
}

// 12 and "12" both give 12, while 1.5 is neither an integer nor a string and is refused.
std::int64_t numberOf(const Json& value) {
    if (value.is_number_integer()) return value.get<std::int64_t>();
    const auto number = value.is_string() ? parseNumber(value.get<std::string>()) : std::nullopt;
    require(number.has_value(), "a number is expected", Status::Malformed);
    return *number;
}

std::int64_t numberOf(const Json& object, const char* key) {
    // `contains` is false for anything but an object, so an entry of the wrong kind is refused
    // here too.
    require(object.contains(key), "a list entry is incomplete", Status::Malformed);
    return numberOf(object.at(key));
}

std::vector<Id> idsOf(const Json& list) {
    std::vector<Id> ids;
    for (const Json& entry : listOf(list)) ids.push_back(numberOf(entry));
    // [4,9,4] leaves two ids in the set against three in the list and is refused; an empty list
    // passes.
    require(std::set(ids.begin(), ids.end()).size() == ids.size(), "an id occurs twice", Status::Malformed);
    return ids;
}

}  // namespace server
