/*
 * Reads an art file with its imports and returns the drawings it declares, whose attributes are
 * worked out when asked for. load calls import, which parses a file and walks it; walk passes each
 * declaration that runStatements hands it to declare, which stores it or adds drawings. The maps
 * of parts and palettes, the defs and the globals are shared by all files of one load. A palette
 * must have been read before a picture uses it.
 */
#include "bake/art/ArtSource.h"

#include <algorithm>
#include <numbers>
#include <sstream>

#include "bake/art/Expression.h"
#include "bake/art/Statements.h"

namespace bake {
namespace {

// An attribute that is present but empty passes this check and goes on to interpolate.
Value required(pugi::xml_node node, const char* attribute, const Scope& scope) {
    if (!node.attribute(attribute)) throw std::runtime_error(fmt::format("<{}> needs a {}", node.name(), attribute));
    return interpolate(node.attribute(attribute).value(), scope);
}

// Commas count as spaces, so "a, b" and "a b" both give the arguments a and b. The body is kept as
// text.
Scope::Function readFunction(pugi::xml_node node) {
    std::string names = node.attribute("args").value();
    std::ranges::replace(names, ',', ' ');
    std::istringstream words(names);
    return {{std::istream_iterator<std::string>(words), {}}, node.attribute("value").value()};
}

} // namespace

// Without a fallback the attribute is required: if missing it reads as empty below, and then fails
// in required, with the node's line added by blame.
std::string Drawing::text(const char* attribute, const char* fallback) const {
    if (fallback && !has(attribute)) return fallback;
    // Left alone when plain, lest a text such as "0123" be read as a number.
    const std::string_view written = element.node.attribute(attribute).value();
    if (!written.empty() && written.find("${") == std::string_view::npos) return std::string(written);
    return element.file->blame(element.node, [&] { return required(element.node, attribute, scope).text(); });
}

double Drawing::number(const char* attribute, std::optional<double> fallback) const {
    if (fallback && !has(attribute)) return *fallback;
    return element.file->blame(element.node, [&] { return required(element.node, attribute, scope).number(); });
}

std::vector<Drawing> ArtSource::load(const std::filesystem::path& file) {
    const auto source = std::make_shared<ArtSource>();
    source->_globals.set("pi", std::numbers::pi);
    std::vector<Drawing> drawings;
    source->import(file, &drawings);
    // The drawings' elements point into files that the source owns, so each drawing is given the
    // source to hold on to.
    for (Drawing& drawing : drawings) drawing.source = source;
    return drawings;
}

const Element& ArtSource::part(const std::string& name) const {
    const auto found = _parts.find(name);
    if (found == _parts.end()) throw std::runtime_error(fmt::format("unknown part <{}>", name));
    return found->second;
}

// A null list of drawings marks an imported file, whose pictures and fonts are then ignored.
void ArtSource::import(const std::filesystem::path& path, std::vector<Drawing>* drawings) {
    // A file joins _files before it is walked, so imports that run in a circle end here, and a
    // file imported twice is read and hashed once.
    if (std::ranges::count(_files, path.lexically_normal(), &XmlFile::path) > 0) return;
    const XmlFile& file = _files.emplace_back(path.lexically_normal());
    if (std::string_view(file.root().name()) != "art")
        throw file.errorAt(file.root(), "the root element must be <art>");
    _digest.add(file.text());
    // An imported file starts from the globals too, and does not see the scope of the block that
    // imports it.
    walk({&file, file.root()}, _globals, drawings);
}

void ArtSource::walk(Element parent, Scope& scope, std::vector<Drawing>* drawings) {
    runStatements(*parent.file, parent.node, scope,
                  {.node =
                       [&](pugi::xml_node node, Scope& inner) {
                           declare({parent.file, node}, inner, drawings);
                       },
                   .block =
                       [&](pugi::xml_node node, Scope& inner) {
                           walk({parent.file, node}, inner, drawings);
                       }});
}

// Takes in one declaration. A later part of the same name replaces the earlier one.
void ArtSource::declare(Element element, Scope& scope, std::vector<Drawing>* drawings) {
    const std::string_view kind = element.node.name();
    // Evaluated on call, because imports and defs need no name.
    const auto name = [&] { return required(element.node, "name", scope).text(); };
    if (kind == "import") {
        import(element.file->path().parent_path() / required(element.node, "file", scope).text(), nullptr);
    } else if (kind == "part") {
        // An empty name fails as well, since its first character reads as zero.
        if (!std::isupper(static_cast<unsigned char>(name()[0])))
            throw std::runtime_error("a part's name starts with a capital");
        _parts[name()] = element;
    } else if (kind == "function") {
        // Defined globally even when it stands inside a block.
        _globals.define(name(), readFunction(element.node));
    } else if (kind == "palette") {
        // A palette declared again starts afresh. This cannot move into addPalette, which calls
        // itself for blocks and would wipe the variants found so far.
        _palettes[name()].clear();
        addPalette(name(), element, scope);
    } else if (kind == "defs") {
        _defs.push_back(element);
    } else if (kind == "picture" || kind == "font") {
        if (drawings) addDrawings(element, scope, *drawings);
    } else {
        throw std::runtime_error(fmt::format("<{}> cannot stand outside a picture", kind));
    }
}

// Adds one variant for each node that runStatements hands over, and goes into blocks by calling
// itself with their scope.
void ArtSource::addPalette(const std::string& name, Element palette, Scope& scope) {
    const auto addVariant = [&](pugi::xml_node node, const Scope& outer) {
        Scope inner(&outer);
        Variant& variant = _palettes[name].emplace_back();
        // The loop below stores the same name once more under "name", as it takes every attribute.
        variant["variant"] = required(node, "name", outer);
        for (const auto attribute : node.attributes()) {
            // Each value is set at once, so later attributes can use it: after a base of 4, a size
            // of twice the base comes to 8.
            inner.set(attribute.name(), variant[attribute.name()] = interpolate(attribute.value(), inner));
        }
    };
    runStatements(*palette.file, palette.node, scope,
                  {.node = addVariant, .block = [&](pugi::xml_node node, Scope& inner) {
                       addPalette(name, {palette.file, node}, inner);
                   }});
}

void ArtSource::addDrawings(Element element, const Scope& scope, std::vector<Drawing>& drawings) const {
    // One empty variant, so that a picture without a palette yields one drawing. A palette of
    // three variants yields three, an empty palette none.
    std::vector<Variant> variants(1);
    if (element.node.attribute("palette")) {
        const std::string name = required(element.node, "palette", scope).text();
        if (!_palettes.contains(name)) throw std::runtime_error(fmt::format("unknown palette '{}'", name));
        variants = _palettes.at(name);
    }
    for (const Variant& variant : variants) {
        // The drawing outlives the walk and the scopes of its blocks, so it takes a detached
        // scope.
        Drawing drawing{.element = element, .scope = scope.detachedUpTo(_globals)};
        // Must come before the name is read, because the name may be built from these values. That
        // is how variants get different names.
        for (const auto& [name, value] : variant) drawing.scope.set(name, value);
        drawing.name = drawing.text("name");
        // Names become file names, in which a slash would start a folder.
        if (drawing.name.find('/') != std::string::npos) throw std::runtime_error("a name cannot hold a '/'");
        drawings.push_back(std::move(drawing));
    }
}

} // namespace bake
