#include "host/runtime/Json.h"

#include <cmath>
#include <cstdint>
#include <stdexcept>

#include <nlohmann/json.hpp>

namespace host {
namespace {

using Json = nlohmann::ordered_json;

Value valueOf(const Json& json) {
    if (json.is_boolean()) return json.get<bool>();
    if (json.is_number()) return json.get<double>();
    if (json.is_string()) return json.get<std::string>();
    if (json.is_array()) {
        List list;
        for (const Json& item : json) list.push_back(valueOf(item));
        return list;
    }
    if (json.is_object()) {
        Record record;
        for (const auto& field : json.items()) record[field.key()] = valueOf(field.value());
        return record;
    }
    return {};
}

Json jsonOf(const Value& value, int depth) {
    if (value.isFlag()) return value.flag();
    if (value.isText()) return value.text();
    if (value.isNumber()) {
        const double number = value.number();
        const bool whole = std::abs(number) <= 0x1p53 && number == std::trunc(number);
        return whole ? Json(static_cast<std::int64_t>(number)) : Json(number);
    }
    Json json;
    if (value.isList() && depth < maxJsonDepth) {
        json = Json::array();
        for (const Value& item : value.list()) json.push_back(jsonOf(item, depth + 1));
    } else if (value.isRecord() && depth < maxJsonDepth) {
        json = Json::object();
        for (const auto& [name, field] : value.record()) json[name] = jsonOf(field, depth + 1);
    }
    return json;
}

bool refuseDeepNesting(int depth, Json::parse_event_t event, Json&) {
    const bool opens = event == Json::parse_event_t::array_start || event == Json::parse_event_t::object_start;
    if (opens && depth >= maxJsonDepth) throw std::runtime_error("the JSON is nested too deeply");
    return true;
}

} // namespace

std::optional<Value> parseJson(std::string_view text, std::string* error) {
    try {
        return valueOf(Json::parse(text, refuseDeepNesting));
    } catch (const std::exception& failure) {
        if (error) *error = failure.what();
        return std::nullopt;
    }
}

std::string toJson(const Value& value) { return jsonOf(value, 0).dump(-1, ' ', false, Json::error_handler_t::replace); }

} // namespace host
