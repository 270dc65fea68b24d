/*
 * Evaluates text that contains ${...} expressions against a scope of variables and functions. The
 * parser reads the text once from front to back and builds nested closures, which interpolate()
 * keeps and runs again with whatever scope it is given. Names are therefore looked up when a
 * formula runs, not when it is parsed. Syntax and evaluation errors raised here are
 * std::runtime_error.
 */
#include "bake/art/Expression.h"

#include <charconv>
#include <cmath>
#include <functional>
#include <stdexcept>
#include <unordered_map>

#include <fmt/format.h>

namespace bake {
namespace {

using Formula = std::function<Value(const Scope&)>;
using Operation = double (*)(double, double);

Formula constant(Value value) {
    return [value = std::move(value)](const Scope&) { return value; };
}

Value truth(bool condition) { return condition ? 1.0 : 0.0; }

// A single value is spread over a list, and nested lists are handled by recursion: [1, 2] * 3
// gives [3, 6]. Two lists must have the same length.
Value itemByItem(const Value& a, const Value& b, Operation operation) {
    if (!a.isList() && !b.isList()) return operation(a.number(), b.number());
    if (a.isList() && b.isList() && a.list().size() != b.list().size()) {
        throw std::runtime_error("the lists differ in length");
    }
    Value::List result;
    for (std::size_t i = 0; i < (a.isList() ? a : b).list().size(); ++i) {
        result.push_back(itemByItem(a.isList() ? a.list()[i] : a, b.isList() ? b.list()[i] : b, operation));
    }
    return result;
}

// Wraps a function on doubles in the plain function pointer that the operator table holds. The
// operation is a template argument because a lambda that captured it could not become such a
// pointer.
template <Operation operation>
Value arithmetic(const Value& a, const Value& b) {
    return itemByItem(a, b, operation);
}

// If either side is text, both are joined as text, even when the other is a list; otherwise the
// items are added.
Value add(const Value& a, const Value& b) {
    const auto isText = [](const Value& value) { return !value.isNumber() && !value.isList(); };
    if (isText(a) || isText(b)) return a.text() + b.text();
    return itemByItem(a, b, [](double x, double y) { return x + y; });
}

double subtract(double a, double b) { return a - b; }
double multiply(double a, double b) { return a * b; }
double divide(double a, double b) { return a / b; }
// The result takes the sign of the divisor, unlike std::fmod: -1 % 3 is -1 - 3 * -1 = 2.
double modulo(double a, double b) { return a - b * std::floor(a / b); }
double power(double a, double b) { return std::pow(a, b); }

struct Operator {
    std::string_view symbol;
    int precedence;
    Value (*apply)(const Value&, const Value&);
};

constexpr int comparisonPrecedence = 1;
constexpr int powerPrecedence = 4;
// The first matching symbol is taken, so <= and >= must stand before < and >. Equality compares
// the text of both sides, while the ordering operators need numbers. A higher precedence binds
// tighter.
const Operator operators[] = {
    {"==", 1, [](const Value& a, const Value& b) { return truth(a.text() == b.text()); }},
    {"!=", 1, [](const Value& a, const Value& b) { return truth(a.text() != b.text()); }},
    {"<=", 1, [](const Value& a, const Value& b) { return truth(a.number() <= b.number()); }},
    {">=", 1, [](const Value& a, const Value& b) { return truth(a.number() >= b.number()); }},
    {"<", 1, [](const Value& a, const Value& b) { return truth(a.number() < b.number()); }},
    {">", 1, [](const Value& a, const Value& b) { return truth(a.number() > b.number()); }},
    {"+", 2, add},
    {"-", 2, arithmetic<subtract>},
    {"*", 3, arithmetic<multiply>},
    {"/", 3, arithmetic<divide>},
    {"%", 3, arithmetic<modulo>},
    {"^", powerPrecedence, arithmetic<power>},
};

Value::List evaluateAll(const std::vector<Formula>& formulas, const Scope& scope) {
    Value::List values;
    values.reserve(formulas.size());
    for (const Formula& formula : formulas) values.push_back(formula(scope));
    return values;
}

Value itemOf(const Value& list, double index) {
    // Written as a negation so that NaN is refused too. A fraction is cut off: 1.7 gives item 1.
    if (!(index >= 0 && index < static_cast<double>(list.list().size()))) {
        throw std::runtime_error(fmt::format("no item {} in a list of {}", index, list.list().size()));
    }
    return list.list()[static_cast<std::size_t>(index)];
}

/// Recursive descent; each rule gives the formula for what it has read.
class Parser {
public:
    // Only views the text, which must stay alive while parsing; the formulas own copies of what
    // they need.
    explicit Parser(std::string_view text) : _rest(text) {}

    Formula textWithExpressions() {
        std::vector<Formula> pieces;
        while (!_rest.empty()) {
            // With no further expression, find() gives npos and take() returns the whole
            // remainder.
            if (const std::size_t plain = _rest.find("${"); plain != 0) {
                pieces.push_back(constant(take(plain)));
                continue;
            }
            take(2);
            pieces.push_back(choice());
            expect("}");
        }
        // A lone expression keeps its value as it is, such as a list. Several pieces are joined as
        // text and parsed anew, so ${1}${2} is read as 12.
        if (pieces.size() == 1) return pieces.front();
        return [pieces](const Scope& scope) {
            std::string joined;
            for (const Formula& piece : pieces) joined += piece(scope).text();
            return Value::parse(joined);
        };
    }

private:
    Formula choice() {
        Formula test = either();
        if (!accept("?")) return test;
        Formula yes = choice();
        expect(":");
        // Only the chosen branch is evaluated. The last branch is itself a choice, so a ? b : c ?
        // d : e groups to the right.
        return [test, yes, no = choice()](const Scope& scope) { return (test(scope).isTrue() ? yes : no)(scope); };
    }

    Formula either() {
        Formula a = both();
        if (!acceptWord("or")) return a;
        // The right side is evaluated only when the left is false; the result is 1 or 0, not the
        // operand itself.
        return [a, b = either()](const Scope& scope) { return truth(a(scope).isTrue() || b(scope).isTrue()); };
    }

    Formula both() {
        Formula a = negation();
        if (!acceptWord("and")) return a;
        return [a, b = both()](const Scope& scope) { return truth(a(scope).isTrue() && b(scope).isTrue()); };
    }

    // Binds more loosely than comparisons: not a == b means not (a == b).
    Formula negation() {
        if (!acceptWord("not")) return binary(comparisonPrecedence);
        return [a = negation()](const Scope& scope) { return truth(!a(scope).isTrue()); };
    }

    // Reads operators at least as strong as the given precedence. The right side accepts only
    // stronger ones, so equal ones group to the left: 8 - 3 - 2 is 3, and 2 ^ 3 ^ 2 is 64.
    Formula binary(int weakest) {
        Formula left = operand();
        while (const Operator* found = acceptOperator(weakest)) {
            left = [found, a = std::move(left), b = binary(found->precedence + 1)](const Scope& scope) {
                return found->apply(a(scope), b(scope));
            };
        }
        return left;
    }

    Formula operand() {
        if (accept("-")) {
            // The minus takes in powers but not products, so -2 ^ 2 is -4. Multiplying by -1 also
            // negates the items of a list.
            return [a = binary(powerPrecedence)](const Scope& scope) { return arithmetic<multiply>(a(scope), -1.0); };
        }
        Formula result = primary();
        // Repeats for nested lists, as in grid[1][0].
        while (accept("[")) {
            result = [list = std::move(result), index = choice()](const Scope& scope) {
                return itemOf(list(scope), index(scope).number());
            };
            expect("]");
        }
        return result;
    }

    Formula primary() {
        if (accept("(")) {
            Formula inner = choice();
            expect(")");
            return inner;
        }
        if (accept("[")) return [items = itemsUpTo("]")](const Scope& scope) { return evaluateAll(items, scope); };
        if (accept("#")) return constant("#" + take(wordLength()));
        if (accept("'")) {
            // Without a closing quote this takes all that is left, and expect() then reports the
            // error.
            std::string text = take(_rest.find('\''));
            expect("'");
            return constant(std::move(text));
        }
        // The failed accept() calls above have already skipped the space, so the number or name
        // starts right here.
        if (_rest.find_first_of(".0123456789") == 0) return number();

        const std::string name = take(wordLength());
        if (name.empty()) fail("a value");
        if (!accept("(")) return [name](const Scope& scope) { return scope.variable(name); };
        return
            [name, items = itemsUpTo(")")](const Scope& scope) { return scope.call(name, evaluateAll(items, scope)); };
    }

    Formula number() {
        double value = 0;
        // Unlike strtod, from_chars ignores the locale, so the decimal point is the same
        // everywhere.
        const auto [end, error] = std::from_chars(_rest.data(), _rest.data() + _rest.size(), value);
        if (error != std::errc()) fail("a number");
        take(end - _rest.data());
        return constant(value);
    }

    // Testing for the closer first allows an empty list. After a comma another item must follow,
    // so a trailing comma is an error.
    std::vector<Formula> itemsUpTo(std::string_view closer) {
        std::vector<Formula> items;
        while (!accept(closer)) {
            if (!items.empty() && !accept(",")) fail(fmt::format("',' or '{}'", closer));
            items.push_back(choice());
        }
        return items;
    }

    const Operator* acceptOperator(int weakest) {
        for (const Operator& candidate : operators) {
            // The precedence is tested before accept(), which consumes the symbol; a weaker
            // operator must stay unread for the caller.
            if (candidate.precedence >= weakest && accept(candidate.symbol)) return &candidate;
        }
        return nullptr;
    }

    // Compares the length of the whole word, so that a name like order is not read as or.
    bool acceptWord(std::string_view word) {
        skipSpace();
        return wordLength() == word.size() && accept(word);
    }

    // Skips leading space even when the symbol does not match.
    bool accept(std::string_view symbol) {
        skipSpace();
        if (!_rest.starts_with(symbol)) return false;
        _rest.remove_prefix(symbol.size());
        return true;
    }

    void expect(std::string_view symbol) {
        if (!accept(symbol)) fail(fmt::format("'{}'", symbol));
    }

    [[noreturn]] void fail(std::string_view wanted) const {
        throw std::runtime_error(fmt::format("expected {} at \"{}\"", wanted, _rest.substr(0, 30)));
    }

    std::size_t wordLength() const {
        std::size_t length = 0;
        while (length < _rest.size() &&
               (std::isalnum(static_cast<unsigned char>(_rest[length])) || _rest[length] == '_')) {
            ++length;
        }
        return length;
    }

    void skipSpace() { take(_rest.find_first_not_of(" \t\r\n")); }

    std::string take(std::size_t length) {
        // substr() shortens a length beyond the end, npos included. The prefix is removed by the
        // size actually taken, because remove_prefix() must not exceed the view.
        std::string taken(_rest.substr(0, length));
        _rest.remove_prefix(taken.size());
        return taken;
    }

    std::string_view _rest;
};

} // namespace

Value interpolate(std::string_view text, const Scope& scope) {
    if (text.find("${") == std::string_view::npos) return Value::parse(text);
    // One cache per thread needs no lock while glyphs are drawn in parallel. Entries stay until
    // the thread ends.
    thread_local std::unordered_map<std::string, Formula> compiled;
    Formula& formula = compiled[std::string(text)];
    // If parsing throws, the entry stays empty, and the next call with this text parses it again.
    if (!formula) formula = Parser(text).textWithExpressions();
    return formula(scope);
}

} // namespace bake
