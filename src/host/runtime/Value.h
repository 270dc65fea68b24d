#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace host {

class Value;

using List = std::vector<Value>;

/// Named values, in the order they were first set. Finding a field takes constant time, however many there are.
class Record {
public:
    using Field = std::pair<std::string, Value>;

    Record();
    Record(std::initializer_list<Field> fields);
    Record(const Record&);
    Record(Record&&) noexcept;
    Record& operator=(const Record&);
    Record& operator=(Record&&) noexcept;
    ~Record();

    /// The field's value, which is added as none if missing.
    Value& operator[](std::string_view name);
    /// The field's value, or none.
    const Value& get(std::string_view name) const;
    bool contains(std::string_view name) const;
    void erase(std::string_view name);

    bool empty() const;
    std::size_t size() const;
    const Field* begin() const;
    const Field* end() const;

    /// The order of the fields does not matter.
    bool operator==(const Record& other) const;

private:
    std::size_t find(std::string_view name) const;
    void index(std::size_t position);
    void reindex();

    std::vector<Field> _fields;
    /// Positions of the fields, by a hash of their names; only once a scan would cost more than hashing.
    std::unique_ptr<std::vector<std::uint32_t>> _slots;
};

/// Something of a higher layer that a value can refer to. It is never stored or sent.
class Reference {
public:
    virtual ~Reference() = default;
    virtual std::string text() const = 0;
};

/// A value whose kind is known only at run time: what stores, JSON, analytics and the console deal in.
/// Reading it as another kind gives the fallback, so that outside data can be read without checks at every step.
class Value {
public:
    Value() = default;
    Value(std::nullptr_t) {}
    template <std::same_as<bool> Flag>
    Value(Flag flag) : _data(flag) {}
    template <class Number>
    requires(std::is_arithmetic_v<Number> && !std::same_as<Number, bool>) Value(Number number)
        : _data(static_cast<double>(number)) {}
    Value(const char* text) : _data(std::string(text)) {}
    Value(std::string_view text) : _data(std::string(text)) {}
    Value(std::string text) : _data(std::move(text)) {}
    Value(List list) : _data(std::move(list)) {}
    Value(Record record) : _data(std::move(record)) {}
    Value(std::shared_ptr<const Reference> reference) : _data(std::move(reference)) {}

    bool isNone() const { return is<std::monostate>(); }
    bool isFlag() const { return is<bool>(); }
    bool isNumber() const { return is<double>(); }
    bool isText() const { return is<std::string>(); }
    bool isList() const { return is<List>(); }
    bool isRecord() const { return is<Record>(); }
    bool sameKindAs(const Value& other) const { return _data.index() == other._data.index(); }

    bool flag(bool fallback = false) const;
    double number(double fallback = 0) const;
    /// The number truncated toward zero and held to the range of an int.
    int integer(int fallback = 0) const;
    const std::string& text() const;
    const List& list() const;
    const Record& record() const;
    const Reference* reference() const;
    /// The field of a record, or none.
    const Value& get(std::string_view name) const { return record().get(name); }

    /// The list or record for changing in place; a value of another kind becomes an empty one first.
    List& editList();
    Record& editRecord();

    /// As the log shows it: "null", "1.5", "[1, 2]", "{a: 1}".
    std::string toString() const;

    bool operator==(const Value& other) const;

private:
    template <class Kind>
    bool is() const {
        return std::holds_alternative<Kind>(_data);
    }

    std::variant<std::monostate, bool, double, std::string, List, Record, std::shared_ptr<const Reference>> _data;
};

/// A number as people write it: no exponent or ".0" for whole numbers, otherwise the shortest exact form.
std::string numberText(double number);
/// Truncates toward zero and holds to the range of an int; not-a-number gives 0.
int truncated(double number);

} // namespace host
