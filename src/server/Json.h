#pragma once

#include <nlohmann/json.hpp>

#include "server/Account.h"
#include "server/Form.h"

namespace server {

using Json = nlohmann::json;

void to_json(Json& json, const Reward& reward);
void to_json(Json& json, const Cat& cat);
void to_json(Json& json, const Equip& equip);
void to_json(Json& json, const Visit& visit);
void to_json(Json& json, const Meal& meal);
void to_json(Json& json, const Team& team);
void to_json(Json& json, const Mission& mission);
void to_json(Json& json, const Mail& mail);

// These read the JSON inside a request's fields, and refuse the request when it is not as expected.

Json jsonField(const Form& form, const std::string& key);
const Json::array_t& listOf(const Json& value);
/// A whole number, bare or in quotes.
std::int64_t numberOf(const Json& value);
std::int64_t numberOf(const Json& object, const char* key);
/// A list of ids in which none occurs twice.
std::vector<Id> idsOf(const Json& list);

}  // namespace server
