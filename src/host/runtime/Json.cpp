/*
 * Converts between JSON text and `Value` trees. For reading, nlohmann's parser sends events to
 * `ValueBuilder`, which puts each value straight into its place in the tree and stops the parser
 * by answering false. For writing, `jsonOf` copies the tree into a JSON object that is then
 * dumped. Both directions keep to `maxJsonDepth`.
 */
#include "host/runtime/Json.h"

#include <cmath>
#include <cstdint>

#include <nlohmann/json.hpp>

namespace host {
namespace {

using Json = nlohmann::ordered_json;

/// Builds values straight from the parser's events, so that a big object costs time in proportion to its size.
class ValueBuilder {
public:
    std::optional<Value> result;
    std::string error;

    bool null() { return add({}); }
    bool boolean(bool flag) { return add(flag); }
    bool number_integer(Json::number_integer_t number) { return add(number); }
    bool number_unsigned(Json::number_unsigned_t number) { return add(number); }
    bool number_float(Json::number_float_t number, const std::string&) { return add(number); }
    bool string(std::string& text) { return add(std::move(text)); }
    bool binary(Json::binary_t&) { return add({}); }
    // Held until `place` uses it for the value that follows, so a nested record may overwrite it
    // freely.
    bool key(std::string& name) {
        _key = std::move(name);
        return true;
    }
    bool start_object(std::size_t) { return open(Record{}); }
    bool start_array(std::size_t) { return open(List{}); }
    bool end_object() { return close(); }
    bool end_array() { return close(); }
    bool parse_error(std::size_t, const std::string&, const Json::exception& failure) {
        error = failure.what();
        return false;
    }

private:
    /// Where the next value goes; containers above the innermost are left alone while it is open, so none moves.
    Value& place() {
        // For [1,{"a":2}] the list becomes `result`, 1 and the record are appended to the list,
        // and 2 goes into the record under "a".
        if (_open.empty()) return result.emplace();
        Value& container = *_open.back();
        if (container.isList()) return container.editList().emplace_back();
        return container.editRecord()[_key];
    }

    bool add(Value value) {
        place() = std::move(value);
        return true;
    }

    bool open(Value container) {
        // 64 containers may be open at once; the 65th ends the parse.
        if (_open.size() >= maxJsonDepth) {
            error = "the JSON is nested too deeply";
            return false;
        }
        // The place must be found before the push, while the innermost open container is still the
        // parent.
        Value& placed = place();
        placed = std::move(container);
        _open.push_back(&placed);
        return true;
    }

    bool close() {
        _open.pop_back();
        return true;
    }

    std::vector<Value*> _open;
    std::string _key;
};

Json jsonOf(const Value& value, int depth) {
    if (value.isFlag()) return value.flag();
    if (value.isText()) return value.text();
    if (value.isNumber()) {
        const double number = value.number();
        // Up to 2^53 a double holds every whole number exactly, so 3.0 is written as 3, while 0.5
        // stays a fraction. NaN and infinity fail the test and are dumped as null.
        const bool whole = std::abs(number) <= 0x1p53 && number == std::trunc(number);
        return whole ? Json(static_cast<std::int64_t>(number)) : Json(number);
    }
    // Starts as null and stays so for whatever neither branch below takes. The outermost container
    // has depth 0, so 64 levels are written, as many as the parser accepts.
    Json json;
    if (value.isList() && depth < maxJsonDepth) {
        json = Json::array();
        for (const Value& item : value.list()) json.push_back(jsonOf(item, depth + 1));
    } else if (value.isRecord() && depth < maxJsonDepth) {
        json = Json::object();
        // The names are unique already; looking each up in the ordered object would cost a scan.
        auto& fields = json.get_ref<Json::object_t&>();
        for (const auto& [name, field] : value.record()) fields.emplace_back(name, jsonOf(field, depth + 1));
    }
    return json;
}

} // namespace

std::optional<Value> parseJson(std::string_view text, std::string* error) {
    ValueBuilder builder;
    if (Json::sax_parse(text, &builder) && builder.result) return std::move(builder.result);
    if (error) *error = builder.error;
    return std::nullopt;
}

// The `replace` handler puts U+FFFD for invalid UTF-8, where the default would throw.
std::string toJson(const Value& value) { return jsonOf(value, 0).dump(-1, ' ', false, Json::error_handler_t::replace); }

} // namespace host
