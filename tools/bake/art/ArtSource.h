#pragma once

#include <deque>
#include <memory>
#include <optional>

#include "bake/Digest.h"
#include "bake/XmlFile.h"
#include "bake/art/Scope.h"

namespace bake {

class ArtSource;

/// An element, and the file it stands in.
struct Element {
    const XmlFile* file = nullptr;
    pugi::xml_node node;
};

/// A <picture> (one variant of it) or a <font>, with the variables in sight there.
struct Drawing {
    std::shared_ptr<const ArtSource> source;
    Element element;
    Scope scope;
    std::string name;

    bool isFont() const { return std::string_view(element.node.name()) == "font"; }
    bool has(const char* attribute) const { return !element.node.attribute(attribute).empty(); }
    /// An attribute without a fallback is required.
    std::string text(const char* attribute, const char* fallback = nullptr) const;
    double number(const char* attribute, std::optional<double> fallback = {}) const;
    SourceError error(std::string_view problem) const { return element.file->errorAt(element.node, problem); }
};

/// One art file with all that it imports.
class ArtSource {
public:
    /// The pictures and fonts that a file declares.
    static std::vector<Drawing> load(const std::filesystem::path& file);

    /// Changes when the file or any of its imports does.
    const Digest& digest() const { return _digest; }
    const Element& part(const std::string& name) const;
    const std::vector<Element>& defs() const { return _defs; }

private:
    void import(const std::filesystem::path& path, std::vector<Drawing>* drawings);
    void walk(Element parent, Scope& scope, std::vector<Drawing>* drawings);
    void declare(Element element, Scope& scope, std::vector<Drawing>* drawings);
    void addPalette(const std::string& name, Element palette, Scope& scope);
    void addDrawings(Element element, const Scope& scope, std::vector<Drawing>& drawings) const;

    using Variant = std::map<std::string, Value>;

    std::deque<XmlFile> _files;
    Digest _digest;
    Scope _globals;
    std::map<std::string, Element> _parts;
    std::map<std::string, std::vector<Variant>> _palettes;
    std::vector<Element> _defs;
};

} // namespace bake
