/*
 * Wraps pugixml in handles that share ownership of the parsed document. Each query turns the
 * handle's pointer back into a pugixml node, asks it, and wraps any element found together with
 * the same owner. A null pointer becomes a null node, whose answers are empty, and this lets
 * queries chain from an element that was not found. Numbers pass through one strict reader, which
 * takes the whole text or gives the fallback.
 */
#include "host/runtime/Xml.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <sstream>

#include <fmt/format.h>
#include <pugixml.hpp>

#include "host/runtime/Value.h"

namespace host {
namespace {

pugi::xml_node nodeOf(const std::shared_ptr<void>& element) {
    return pugi::xml_node(static_cast<pugi::xml_node_struct*>(element.get()));
}

// An empty name matches any element; text and other nodes never match.
bool isElement(pugi::xml_node node, std::string_view name) {
    return node.type() == pugi::node_element && (name.empty() || name == node.name());
}

pugi::xml_attribute attributeOf(pugi::xml_node node, std::string_view name) {
    for (const auto attribute : node.attributes()) {
        if (name == attribute.name()) return attribute;
    }
    return {};
}

std::string_view trimmed(std::string_view text) {
    constexpr std::string_view space = " \t\r\n";
    // For blank text the search finds nothing and `min` removes everything. The search below then
    // gives `npos`, and adding 1 wraps it to 0, an empty result.
    text.remove_prefix(std::min(text.size(), text.find_first_not_of(space)));
    return text.substr(0, text.find_last_not_of(space) + 1);
}

double numberIn(std::string_view text, double fallback) {
    text = trimmed(text);
    // `from_chars` accepts a minus sign but no plus.
    if (text.starts_with('+')) text.remove_prefix(1);
    double number = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    // "12px" is refused because reading stops before the end, and "inf" because it is not finite.
    return error == std::errc() && end == text.end() && std::isfinite(number) ? number : fallback;
}

} // namespace

Xml Xml::parse(std::string_view text) {
    const auto document = std::make_shared<pugi::xml_document>();
    const auto result = document->load_buffer(text.data(), text.size());
    if (!result) {
        const auto line = 1 + std::ranges::count(text.substr(0, result.offset), '\n');
        throw XmlError(fmt::format("{} on line {}", result.description(), line));
    }
    // The pointer shares the document's ownership but points at its root element, so any handle
    // keeps the whole document alive.
    return Xml({document, document->document_element().internal_object()});
}

Xml Xml::related(void* element) const { return element ? Xml({_element, element}) : Xml(); }

std::string Xml::name() const { return nodeOf(_element).name(); }

std::string Xml::text() const {
    std::string text;
    // Elements have no value of their own, so <a>one<b>two</b> three</a> gives "one three".
    for (const auto node : nodeOf(_element)) text += node.value();
    return std::string(trimmed(text));
}

Xml Xml::parent() const {
    const auto parent = nodeOf(_element).parent();
    // The root's parent is the document node, which is no element, so the root answers an empty
    // handle.
    return isElement(parent, {}) ? related(parent.internal_object()) : Xml();
}

Xml Xml::child(std::string_view name) const {
    return related(nodeOf(_element).find_child([&](auto node) { return isElement(node, name); }).internal_object());
}

std::vector<Xml> Xml::children(std::string_view name) const {
    std::vector<Xml> found;
    for (const auto node : nodeOf(_element)) {
        if (isElement(node, name)) found.push_back(related(node.internal_object()));
    }
    return found;
}

std::vector<Xml> Xml::descendants(std::string_view name) const {
    std::vector<Xml> found;
    nodeOf(_element).find_node([&](auto node) {
        if (isElement(node, name)) found.push_back(related(node.internal_object()));
        // Answering false keeps the walk going through the whole subtree; the matches are gathered
        // on the way.
        return false;
    });
    return found;
}

Xml Xml::find(std::string_view name, std::string_view attribute, std::string_view value) const {
    const auto matches = [&](auto node) {
        const auto candidate = attributeOf(node, attribute);
        // The attribute must exist: a missing one also reads as empty text and would otherwise
        // match an empty `value`.
        return isElement(node, name) && candidate && value == candidate.value();
    };
    return related(nodeOf(_element).find_child(matches).internal_object());
}

bool Xml::has(std::string_view attribute) const { return !attributeOf(nodeOf(_element), attribute).empty(); }

std::string Xml::attribute(std::string_view attribute, std::string_view fallback) const {
    const auto found = attributeOf(nodeOf(_element), attribute);
    // An attribute that is present but empty gives empty text, not the fallback.
    return std::string(found ? found.value() : fallback);
}

double Xml::number(std::string_view attribute, double fallback) const {
    // A missing attribute reads as empty text, which is no number, and so leads to the fallback.
    return numberIn(attributeOf(nodeOf(_element), attribute).value(), fallback);
}

int Xml::integer(std::string_view attribute, int fallback) const { return truncated(number(attribute, fallback)); }

bool Xml::flag(std::string_view attribute, bool fallback) const {
    // Case counts: "TRUE" gives the fallback, while " true " is trimmed and understood.
    const std::string_view value = trimmed(attributeOf(nodeOf(_element), attribute).value());
    if (value == "true" || value == "1") return true;
    if (value == "false" || value == "0") return false;
    return fallback;
}

std::vector<std::pair<std::string, std::string>> Xml::attributes() const {
    std::vector<std::pair<std::string, std::string>> all;
    for (const auto attribute : nodeOf(_element).attributes()) all.emplace_back(attribute.name(), attribute.value());
    return all;
}

double Xml::textNumber(double fallback) const { return numberIn(text(), fallback); }

// Drops the fraction, so "2.9" gives 2.
int Xml::textInteger(int fallback) const { return truncated(textNumber(fallback)); }

std::string Xml::toString() const {
    std::ostringstream markup;
    // The raw format adds no indentation or line breaks.
    nodeOf(_element).print(markup, "", pugi::format_raw);
    return markup.str();
}

} // namespace host
