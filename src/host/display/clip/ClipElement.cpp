/*
 * Copies an element's attributes with variables substituted, then hands each out by removing it.
 * Whatever stays behind is either passed on through `takeRest` or refused by `expectNoMore`, so a
 * reader must take all it knows before calling either.
 */
#include "host/display/clip/ClipElement.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include <fmt/format.h>

#include "host/display/clip/ClipSyntax.h"

namespace host::clip {
namespace {

constexpr std::size_t longestValue = 50'000;

std::string substitute(std::string_view text, const Variables& variables) {
    std::string result;
    for (auto at = text.find('$'); at != std::string_view::npos; at = text.find('$')) {
        result += text.substr(0, at);
        text.remove_prefix(at + 1);
        // A name runs to the first character that is no letter or digit: with skin set to f00,
        // "$skin-dark" gives "f00-dark".
        const auto end = std::ranges::find_if(text, [](unsigned char c) { return std::isalnum(c) == 0; });
        const std::string_view name(text.begin(), end);
        const auto variable = variables.find(name);
        if (variable == variables.end()) throw ClipError(fmt::format("${} is not set", name));
        // The value goes straight to the result and is not searched for further variables.
        result += variable->second;
        if (result.size() > longestValue) throw ClipError("a value is too long");
        text.remove_prefix(name.size());
    }
    return result += text;
}

} // namespace

ClipElement::ClipElement(const Xml& xml, const Variables& variables) {
    // `_size` is fixed here, so taking attributes later does not lower it.
    for (const auto& [name, text] : xml.attributes()) _size += (_attributes[name] = substitute(text, variables)).size();
}

std::optional<std::string> ClipElement::take(std::string_view name) {
    const auto found = _attributes.find(name);
    if (found == _attributes.end()) return std::nullopt;
    return std::move(_attributes.extract(found).mapped());
}

std::string ClipElement::require(std::string_view name) {
    auto value = take(name);
    if (!value) throw ClipError(fmt::format("\"{}\" is missing", name));
    return std::move(*value);
}

double ClipElement::number(std::string_view name, double fallback) {
    const auto value = take(name);
    return value ? parseNumber(*value) : fallback;
}

// Absent, or any text but "true", counts as false.
bool ClipElement::flag(std::string_view name) { return take(name) == "true"; }

Variables ClipElement::takeRest() { return std::exchange(_attributes, {}); }

void ClipElement::expectNoMore() const {
    if (!_attributes.empty()) throw ClipError(fmt::format("unknown attribute \"{}\"", _attributes.begin()->first));
}

} // namespace host::clip
