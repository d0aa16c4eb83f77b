#include "util/JsonConverter.h"

#include <cjson/cJSON.h>

#include <cmath>
#include <memory>

namespace Util {
namespace {

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;
using Document = std::unique_ptr<cJSON, decltype(&cJSON_Delete)>;

Value getJsonObj(const cJSON* node);
cJSON* getObjJson(const Value& value);

ValueMap convertJsonToDictionary(const cJSON* object) {
    ValueMap map;
    for (const cJSON* member = object->child; member; member = member->next) {
        map.emplace(member->string, getJsonObj(member));
    }
    return map;
}

ValueVector convertJsonToArray(const cJSON* array) {
    ValueVector vector;
    for (const cJSON* element = array->child; element; element = element->next) vector.push_back(getJsonObj(element));
    return vector;
}

Value getJsonObj(const cJSON* node) {
    if (cJSON_IsObject(node)) return convertJsonToDictionary(node);
    if (cJSON_IsArray(node)) return convertJsonToArray(node);
    if (cJSON_IsString(node)) return node->valuestring;
    if (cJSON_IsNumber(node)) return node->valuedouble;
    if (cJSON_IsBool(node)) return cJSON_IsTrue(node) != 0;
    return {};
}

cJSON* convertDictionaryToJson(const ValueMap& map) {
    cJSON* object = cJSON_CreateObject();
    for (const auto& [key, value] : map) cJSON_AddItemToObject(object, key.c_str(), getObjJson(value));
    return object;
}

cJSON* convertArrayToJson(const ValueVector& vector) {
    cJSON* array = cJSON_CreateArray();
    for (const Value& value : vector) cJSON_AddItemToArray(array, getObjJson(value));
    return array;
}

cJSON* numberJson(const Value& number) {
    // cJSON's own printing can round away the sixteenth digit of an id.
    return std::isfinite(number.asDouble()) ? cJSON_CreateRaw(number.asString().c_str()) : cJSON_CreateNull();
}

cJSON* getObjJson(const Value& value) {
    switch (value.getType()) {
        case Value::Type::Map: return convertDictionaryToJson(value.asValueMap());
        case Value::Type::Vector: return convertArrayToJson(value.asValueVector());
        case Value::Type::String: return cJSON_CreateString(value.asString().c_str());
        case Value::Type::Integer:
        case Value::Type::Double: return numberJson(value);
        case Value::Type::Boolean: return cJSON_CreateBool(value.asBool());
        case Value::Type::None: break;
    }
    return cJSON_CreateNull();
}

}  // namespace

ValueMap JsonConverter::dictionaryFrom(std::string_view json) {
    const Document root(cJSON_ParseWithLength(json.data(), json.size()), cJSON_Delete);
    return cJSON_IsObject(root.get()) ? convertJsonToDictionary(root.get()) : ValueMap();
}

std::string JsonConverter::strFrom(const ValueMap& map) {
    const Document root(convertDictionaryToJson(map), cJSON_Delete);
    const std::unique_ptr<char, decltype(&cJSON_free)> text(cJSON_Print(root.get()), cJSON_free);
    return text ? text.get() : "";
}

}  // namespace Util
