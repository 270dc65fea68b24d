#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace bake {

/// What an expression of an art source gives: a number, a text or a list. Asking for the wrong kind throws.
class Value {
public:
    using List = std::vector<Value>;

    Value(double number = 0) : _content(number) {}
    Value(std::string text) : _content(std::move(text)) {}
    Value(List list) : _content(std::move(list)) {}
    /// A number if the text looks like one.
    static Value parse(std::string_view text);

    bool isNumber() const { return std::holds_alternative<double>(_content); }
    bool isList() const { return std::holds_alternative<List>(_content); }
    /// False for 0, "false" and what is empty.
    bool isTrue() const;

    double number() const;
    const List& list() const;
    std::string text() const;

private:
    std::variant<double, std::string, List> _content;
};

/// Part of the way from one number, colour, list or path to another.
Value lerp(const Value& from, const Value& to, double share);

} // namespace bake
