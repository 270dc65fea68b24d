#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace host {

/// Says what is wrong with a document, and on which line.
class XmlError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// An element of a read-only document, which it keeps alive. Cheap to copy.
/// An empty handle answers everything with empties and fallbacks, so queries chain without checks.
class Xml {
public:
    Xml() = default;

    /// The root element. Throws XmlError.
    static Xml parse(std::string_view text);

    explicit operator bool() const { return _element != nullptr; }
    std::string name() const;
    /// The element's own text, without the white space around it.
    std::string text() const;

    Xml parent() const;
    /// The first child of that name.
    Xml child(std::string_view name) const;
    /// The child elements of that name, or all of them.
    std::vector<Xml> children(std::string_view name = {}) const;
    /// The elements of that name at any depth below, in document order.
    std::vector<Xml> descendants(std::string_view name = {}) const;
    /// The first child of that name whose attribute has the value.
    Xml find(std::string_view name, std::string_view attribute, std::string_view value) const;

    bool has(std::string_view attribute) const;
    std::string attribute(std::string_view attribute, std::string_view fallback = {}) const;
    /// The fallback stands in for an attribute that is missing or no finite number.
    double number(std::string_view attribute, double fallback = 0) const;
    int integer(std::string_view attribute, int fallback = 0) const;
    /// Knows "true", "false", "1" and "0".
    bool flag(std::string_view attribute, bool fallback = false) const;
    std::vector<std::pair<std::string, std::string>> attributes() const;

    /// The text read as a number.
    double textNumber(double fallback = 0) const;
    int textInteger(int fallback = 0) const;

    /// The element and all below it, as markup.
    std::string toString() const;

    bool operator==(const Xml&) const = default;

private:
    explicit Xml(std::shared_ptr<void> element) : _element(std::move(element)) {}
    Xml related(void* element) const;

    std::shared_ptr<void> _element; // points at the element, owns the document
};

} // namespace host
