/*
 * Holds values of changing kind and the records that name them. A record keeps its fields in a
 * vector in the order of insertion, and lookups, insertions and comparisons go through one search.
 * Small records are scanned; larger ones also carry a hash table of positions, which must be kept
 * in step with the vector. Reading a value as the wrong kind gives a fallback or a shared empty
 * object, whereas editing it as the wrong kind replaces it.
 */
#include "host/runtime/Value.h"

#include <algorithm>
#include <bit>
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

/// Below this many fields a scan is as quick as a hash, and a record needs no table.
constexpr std::size_t indexedFrom = 16;
constexpr std::uint32_t emptySlot = UINT32_MAX;

std::size_t hashOf(std::string_view name) { return std::hash<std::string_view>{}(name); }

} // namespace

// Defined here because destroying or copying the fields needs the complete `Value`, which the
// header declares only after `Record`.
Record::Record() = default;
Record::Record(Record&&) noexcept = default;
Record& Record::operator=(Record&&) noexcept = default;
Record::~Record() = default;

Record::Record(const Record& other)
    : _fields(other._fields),
      _slots(other._slots ? std::make_unique<std::vector<std::uint32_t>>(*other._slots) : nullptr) {}

Record& Record::operator=(const Record& other) {
    // The copy is finished before anything here changes, so a failed allocation leaves this record
    // as it was, and `other` may even lie inside one of its own fields.
    if (this != &other) *this = Record(other);
    return *this;
}

Record::Record(std::initializer_list<Field> fields) {
    // A repeated name keeps its first position and takes its last value.
    for (const auto& [name, value] : fields) (*this)[name] = value;
}

// Answers the field's position, or the number of fields if there is none; callers test for that
// with `<`.
std::size_t Record::find(std::string_view name) const {
    if (!_slots) {
        const auto field = std::ranges::find_if(_fields, [&](const Field& each) { return each.first == name; });
        return static_cast<std::size_t>(field - _fields.begin());
    }
    // The table's size is a power of two, so the mask wraps a slot number as a remainder would.
    const std::size_t mask = _slots->size() - 1;
    for (std::size_t slot = hashOf(name) & mask;; slot = (slot + 1) & mask) {
        const std::uint32_t position = (*_slots)[slot];
        // An empty slot proves the name absent, because names are never taken out of a table
        // singly: `erase` rebuilds it.
        if (position == emptySlot) return _fields.size();
        if (_fields[position].first == name) return position;
    }
}

// Enters a field that is not in the table yet, at the first free slot from its hash. There must be
// a free slot, or the probe would not end.
void Record::index(std::size_t position) {
    const std::size_t mask = _slots->size() - 1;
    std::size_t slot = hashOf(_fields[position].first) & mask;
    while ((*_slots)[slot] != emptySlot) slot = (slot + 1) & mask;
    (*_slots)[slot] = static_cast<std::uint32_t>(position);
}

void Record::reindex() {
    if (_fields.size() < indexedFrom) {
        _slots.reset();
        return;
    }
    // At most half full, so that a probe ends soon.
    _slots = std::make_unique<std::vector<std::uint32_t>>(std::bit_ceil(_fields.size() * 4), emptySlot);
    for (std::size_t position = 0; position < _fields.size(); ++position) index(position);
}

Value& Record::operator[](std::string_view name) {
    if (const std::size_t position = find(name); position < _fields.size()) return _fields[position].second;
    _fields.emplace_back(name, Value());
    // With 16 fields the table gets 64 slots; the 33rd would fill more than half, since 66 > 64,
    // so it is rebuilt with 256.
    if (!_slots || _fields.size() * 2 > _slots->size()) {
        reindex();
    } else {
        index(_fields.size() - 1);
    }
    // The reference holds until a field is added or erased, as either may move the others.
    return _fields.back().second;
}

const Value& Record::get(std::string_view name) const {
    static const Value none;
    const std::size_t position = find(name);
    return position < _fields.size() ? _fields[position].second : none;
}

bool Record::contains(std::string_view name) const { return find(name) < _fields.size(); }

void Record::erase(std::string_view name) {
    if (const std::size_t position = find(name); position < _fields.size()) {
        _fields.erase(_fields.begin() + static_cast<std::ptrdiff_t>(position));
        // Later fields have moved down by one, so their stored positions are stale.
        reindex();
    }
}

bool Record::empty() const { return _fields.empty(); }
std::size_t Record::size() const { return _fields.size(); }
const Record::Field* Record::begin() const { return _fields.data(); }
const Record::Field* Record::end() const { return _fields.data() + _fields.size(); }

bool Record::operator==(const Record& other) const {
    // Names are unique, so the same size and a match for each field is a permutation.
    return size() == other.size() && std::ranges::all_of(_fields, [&](const Field& field) {
               // `get` alone would not do: it answers none for a missing field, so {a: null} would
               // equal {b: null}.
               return other.contains(field.first) && other.get(field.first) == field.second;
           });
}

bool Value::flag(bool fallback) const { return isFlag() ? std::get<bool>(_data) : fallback; }
double Value::number(double fallback) const { return isNumber() ? std::get<double>(_data) : fallback; }
// Not-a-number is still of the number kind, so it gives 0 here and not the fallback.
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
    // At most one of the two loops finds anything, since a value of another kind reads as empty.
    for (const Value& element : list()) parts.push_back(element.toString());
    for (const auto& [name, value] : record()) parts.push_back(name + ": " + value.toString());
    return isList() ? fmt::format("[{}]", fmt::join(parts, ", ")) : fmt::format("{{{}}}", fmt::join(parts, ", "));
}

// Kinds must match, so 1 differs from true. References are equal when they point at the same
// object, whatever their text.
bool Value::operator==(const Value& other) const { return _data == other._data; }

std::string numberText(double number) {
    if (std::isnan(number)) return "NaN";
    // Catches negative zero too, which would otherwise come out as "-0".
    if (number == 0) return "0";
    // 1500 gives "1500" and 1.5 gives "1.5"; from 1e21 on, whole numbers take the exponent form as
    // well.
    return std::abs(number) < 1e21 && number == std::trunc(number) ? fmt::format("{:.0f}", number)
                                                                   : fmt::format("{}", number);
}

int truncated(double number) {
    using Limits = std::numeric_limits<int>;
    // Converting a double outside the range of an int is undefined, so it is clamped first: 3e9
    // gives 2147483647, and -2.7 gives -2.
    return std::isnan(number) ? 0 : static_cast<int>(std::clamp<double>(number, Limits::min(), Limits::max()));
}

} // namespace host
