#include "host/runtime/Value.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <fmt/format.h>

namespace host {
namespace {

template <class Kind, class Data>
const Kind& heldOrEmpty(const Data& data) {
    static const Kind empty;
    const Kind* held = std::get_if<Kind>(&data);
    return held ? *held : empty;
}

template <class Fields>
auto findField(Fields& fields, std::string_view name) {
    return std::ranges::find_if(fields, [&](const Record::Field& field) { return field.first == name; });
}

} // namespace

Record::Record() = default;
Record::Record(const Record&) = default;
Record::Record(Record&&) noexcept = default;
Record& Record::operator=(const Record&) = default;
Record& Record::operator=(Record&&) noexcept = default;
Record::~Record() = default;

Record::Record(std::initializer_list<Field> fields) {
    for (const auto& [name, value] : fields) (*this)[name] = value;
}

Value& Record::operator[](std::string_view name) {
    const auto field = findField(_fields, name);
    return field != _fields.end() ? field->second : _fields.emplace_back(name, Value()).second;
}

const Value& Record::get(std::string_view name) const {
    static const Value none;
    const auto field = findField(_fields, name);
    return field != _fields.end() ? field->second : none;
}

bool Record::contains(std::string_view name) const { return findField(_fields, name) != _fields.end(); }

void Record::erase(std::string_view name) {
    if (const auto field = findField(_fields, name); field != _fields.end()) _fields.erase(field);
}

bool Record::empty() const { return _fields.empty(); }
std::size_t Record::size() const { return _fields.size(); }
const Record::Field* Record::begin() const { return _fields.data(); }
const Record::Field* Record::end() const { return _fields.data() + _fields.size(); }

bool Record::operator==(const Record& other) const { return std::ranges::is_permutation(_fields, other._fields); }

bool Value::flag(bool fallback) const { return isFlag() ? std::get<bool>(_data) : fallback; }
double Value::number(double fallback) const { return isNumber() ? std::get<double>(_data) : fallback; }
int Value::integer(int fallback) const { return isNumber() ? truncated(number()) : fallback; }
const std::string& Value::text() const { return heldOrEmpty<std::string>(_data); }
const List& Value::list() const { return heldOrEmpty<List>(_data); }
const Record& Value::record() const { return heldOrEmpty<Record>(_data); }
const Reference* Value::reference() const { return heldOrEmpty<std::shared_ptr<const Reference>>(_data).get(); }

List& Value::editList() { return isList() ? std::get<List>(_data) : _data.emplace<List>(); }
Record& Value::editRecord() { return isRecord() ? std::get<Record>(_data) : _data.emplace<Record>(); }

std::string Value::toString() const {
    if (isText()) return text();
    if (isNumber()) return numberText(number());
    if (isFlag()) return flag() ? "true" : "false";
    if (reference()) return reference()->text();
    if (isNone()) return "null";

    std::vector<std::string> parts;
    for (const Value& element : list()) parts.push_back(element.toString());
    for (const auto& [name, value] : record()) parts.push_back(name + ": " + value.toString());
    return isList() ? fmt::format("[{}]", fmt::join(parts, ", ")) : fmt::format("{{{}}}", fmt::join(parts, ", "));
}

bool Value::operator==(const Value& other) const { return _data == other._data; }

std::string numberText(double number) {
    if (std::isnan(number)) return "NaN";
    if (number == 0) return "0";
    return std::abs(number) < 1e21 && number == std::trunc(number) ? fmt::format("{:.0f}", number)
                                                                   : fmt::format("{}", number);
}

int truncated(double number) {
    using Limits = std::numeric_limits<int>;
    return std::isnan(number) ? 0 : static_cast<int>(std::clamp<double>(number, Limits::min(), Limits::max()));
}

} // namespace host
