/*
 * Holds the values of art expressions and blends between them. Text from a source becomes a number
 * where it can, and text() turns any kind back into what is written out. Blending goes by the kind
 * of the first value; texts that do not start with '#' are walked in step, so that paths blend
 * number by number.
 */
#include "bake/art/Value.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <stdexcept>

#include <fmt/format.h>

#include "bake/art/Color.h"

namespace bake {
namespace {

/// Takes a number off the front of the text.
std::optional<double> takeNumber(std::string_view& text) {
    // A leading letter is refused because from_chars would read "inf" and "nan" as numbers. On
    // failure the text is left as it was.
    if (text.empty() || std::isalpha(static_cast<unsigned char>(text.front()))) return {};
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc()) return {};
    text.remove_prefix(end - text.data());
    return number;
}

// With nothing but separators left, the search gives npos, which min turns into the whole length.
void skipSeparators(std::string_view& text) { text.remove_prefix(std::min(text.size(), text.find_first_not_of(" ,"))); }

// Blends the numbers and requires the rest to match: "M0 0" and "M10,20" at 0.5 give "M5 10".
std::string morph(std::string_view from, std::string_view to, double share) {
    std::string result;
    while (true) {
        const std::size_t length = from.size();
        skipSeparators(from);
        skipSeparators(to);
        if (from.empty() && to.empty()) return result;
        // A run of separators in `from` becomes one space; those in `to` do not show.
        if (from.size() != length) result += ' ';
        const auto a = takeNumber(from);
        const auto b = takeNumber(to);
        if (a && b) {
            // "1-2" is two numbers, and must stay two when the sign goes.
            if (!result.empty() && std::isdigit(result.back())) result += ' ';
            // Going through Value gives the same rounding to four decimals as elsewhere.
            result += Value(std::lerp(*a, *b, share)).text();
        } else if (a || b || from.empty() || !to.starts_with(from.front())) {
            throw std::runtime_error("the texts to blend differ in more than their numbers");
        } else {
            result += from.front();
            from.remove_prefix(1);
            to.remove_prefix(1);
        }
    }
}

} // namespace

// The number must take up the whole text: "12" is a number, while "12px" and the empty text stay
// texts.
Value Value::parse(std::string_view text) {
    std::string_view rest = text;
    const auto number = takeNumber(rest);
    return number && rest.empty() ? Value(*number) : Value(std::string(text));
}

bool Value::isTrue() const {
    if (isNumber()) return number() != 0;
    if (isList()) return !list().empty();
    return !text().empty() && text() != "false";
}

double Value::number() const {
    if (!isNumber()) throw std::runtime_error(fmt::format("expected a number, not '{}'", text()));
    return std::get<double>(_content);
}

const Value::List& Value::list() const {
    if (!isList()) throw std::runtime_error(fmt::format("expected a list, not '{}'", text()));
    return std::get<List>(_content);
}

std::string Value::text() const {
    if (isNumber()) {
        if (!std::isfinite(number())) throw std::runtime_error("the result is not a finite number");
        // Adding zero turns -0 into 0.
        return fmt::format("{}", std::round(number() * 1e4) / 1e4 + 0.0);
    }
    if (!isList()) return std::get<std::string>(_content);
    std::string joined;
    for (const Value& item : list()) joined += (joined.empty() ? "" : " ") + item.text();
    return joined;
}

// The share is not clamped. If `from` is a number or a list and `to` is of another kind, the
// accessor throws.
Value lerp(const Value& from, const Value& to, double share) {
    if (from.isNumber()) return std::lerp(from.number(), to.number(), share);
    if (from.isList()) {
        if (from.list().size() != to.list().size()) throw std::runtime_error("the lists to blend differ in length");
        Value::List blended;
        // The size of `blended` before the push is the index of the current item.
        for (const Value& item : from.list()) blended.push_back(lerp(item, to.list()[blended.size()], share));
        return blended;
    }
    if (from.text().starts_with('#')) return Color::parse(from.text()).mixed(Color::parse(to.text()), share).text();
    return morph(from.text(), to.text(), share);
}

} // namespace bake
