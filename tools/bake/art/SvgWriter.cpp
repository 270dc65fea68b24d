/*
 * Turns a drawing's XML tree into SVG text by walking it recursively and appending to one string.
 * Statements are run by runStatements, which hands nodes and blocks back to the writer; uppercase
 * elements are expanded as parts, and the rest are copied with their attributes worked out. A
 * Place travels down with the scope and says which file is being read, how ids are renamed, and
 * whose children fill a slot. A writer makes one document, because its text, paints and counters
 * are never reset.
 */
#include "bake/art/SvgWriter.h"

#include <algorithm>
#include <set>

#include "bake/art/Expression.h"
#include "bake/art/Paint.h"
#include "bake/art/Statements.h"

namespace bake {
namespace {

// Parts may nest 64 deep; the 65th level throws, which ends a part that calls itself before the
// stack runs out.
constexpr int deepestPart = 64;
// A call may carry these even when its part does not declare them; they then go on a group around
// the part.
const std::set<std::string_view> groupAttributes = {"transform", "opacity", "filter", "clip-path", "mask", "style"};

/// An id as written, and what it is called in this use of its part or loop.
using PrivateIds = std::map<std::string, std::string>;

/// Where in the sources the writer is.
struct Place {
    const XmlFile* file;
    PrivateIds ids;
    /// The use of the part being drawn: its children fill <slot/>, as seen from where they were written.
    const Place* caller = nullptr;
    const Scope* callerScope = nullptr;
    pugi::xml_node call;
};

// Attributes are written in double quotes throughout, so an apostrophe or '>' needs no escape.
std::string escaped(std::string_view text) {
    std::string result;
    for (const char c : text) {
        switch (c) {
            case '&': result += "&amp;"; break;
            case '<': result += "&lt;"; break;
            case '"': result += "&quot;"; break;
            default: result += c;
        }
    }
    return result;
}

// A text node has an empty name, whose first character is the terminating zero, so it does not
// count as a part.
bool isPart(pugi::xml_node node) { return std::isupper(static_cast<unsigned char>(node.name()[0])) != 0; }

// Gives the ids below `parent` names of their own for one use: "a" in use 3 becomes "a.3". New
// entries replace those inherited from an outer part or loop.
void collectIds(pugi::xml_node parent, int use, PrivateIds& ids) {
    for (const pugi::xml_node node : parent.children()) {
        // A nested loop is left out because writeBlock names its ids anew whenever its block is
        // written.
        if (std::string_view(node.name()) == "for") continue;
        const std::string id = node.attribute("id").value();
        // An id that is worked out is the author's to keep unique.
        if (!id.empty() && !isPart(node) && id.find("${") == std::string::npos) ids[id] = fmt::format("{}.{}", id, use);
        // The children of a part's call are searched too, since they fill its slot but are written
        // with the ids of this place.
        collectIds(node, use, ids);
    }
}

// Renames an id and the references to it together: the id itself, href or xlink:href, and
// url(#...) anywhere within a value. Ids not in the map stay as written, so a part can still refer
// to shared definitions.
std::string withPrivateIds(pugi::xml_attribute attribute, const PrivateIds& ids) {
    const std::string_view name = attribute.name();
    std::string text = attribute.value();
    for (const auto& [written, unique] : ids) {
        if (name == "id" && text == written) return unique;
        if (name.ends_with("href") && text == '#' + written) return '#' + unique;
        for (std::size_t at = 0; (at = text.find("url(#" + written + ')', at)) != std::string::npos; ++at) {
            text.replace(at + std::string_view("url(#").size(), written.size(), unique);
        }
    }
    return text;
}

class SvgWriter {
public:
    SvgWriter(const Drawing& drawing, const Scope& scope, const Canvas& canvas)
        : _drawing(drawing), _scope(scope), _canvas(canvas) {}

    // The shared definitions go through the same writer before the drawing itself. _paints is read
    // last, since valueText passes it values throughout the walk, yet its output is placed ahead
    // of the content.
    std::string write() {
        for (const Element& defs : _drawing.source->defs()) writeElement(defs.node, _scope, {defs.file});
        writeChildren(_drawing.element.node, _scope, {_drawing.element.file});
        const std::string viewBox =
            _canvas.viewBox.empty() ? fmt::format("0 0 {} {}", _canvas.width, _canvas.height) : _canvas.viewBox;
        return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" )"
                           R"(width="{}" height="{}" viewBox="{}">{}{}</svg>)",
                           _canvas.width, _canvas.height, escaped(viewBox), _paints.svg(), _svg);
    }

private:
    void writeChildren(pugi::xml_node parent, const Scope& outer, const Place& place) {
        // Variables set among these children live in a scope of their own and are gone when the
        // parent closes.
        Scope scope(&outer);
        const auto writeBlock = [&](pugi::xml_node block, const Scope& inner) {
            // The copy keeps the caller, so a slot inside a loop still finds its content, while
            // renamed ids stay within this turn.
            Place turn = place;
            if (std::string_view(block.name()) == "for") collectIds(block, ++_uses, turn.ids);
            writeChildren(block, inner, turn);
        };
        runStatements(*place.file, parent, scope,
                      {.node = [&](pugi::xml_node node, const Scope& inner) { writeNode(node, inner, place); },
                       .block = writeBlock});
    }

    void writeNode(pugi::xml_node node, const Scope& scope, const Place& place) {
        if (node.type() != pugi::node_element) {
            _svg += valueText(node.value(), scope);
        } else if (std::string_view(node.name()) == "slot") {
            // The content is written with the caller's scope and place, so its variables and ids
            // mean what they mean at the call. Outside a part a slot gives nothing.
            if (place.caller) writeChildren(place.call, *place.callerScope, *place.caller);
        } else if (isPart(node)) {
            writePart(node, scope, place);
        } else {
            writeElement(node, scope, place);
        }
    }

    void writeElement(pugi::xml_node node, const Scope& scope, const Place& place) {
        std::string attributes;
        for (const auto attribute : node.attributes()) attributes += attributeText(attribute, scope, place);
        enclose(node.name(), attributes, [&] { writeChildren(node, scope, place); });
    }

    void writePart(pugi::xml_node call, const Scope& scope, const Place& place) {
        const Element& part = _drawing.source->part(call.name());
        if (++_partDepth > deepestPart)
            throw std::runtime_error(fmt::format("<{}> uses itself without end", call.name()));

        // The parent is the drawing's scope, not the caller's: a part sees the caller's variables
        // only through its arguments.
        Scope arguments(&_scope);
        std::string attributes;
        for (const auto given : call.attributes()) {
            // Declared parameters come first, so a part that declares "opacity" receives it as an
            // argument and gets no group for it.
            if (part.node.attribute(given.name())) {
                arguments.set(given.name(), interpolate(withPrivateIds(given, place.ids), scope));
            } else if (groupAttributes.contains(given.name())) {
                attributes += attributeText(given, scope, place);
            } else {
                throw std::runtime_error(fmt::format("<{}> has no argument '{}'", call.name(), given.name()));
            }
        }
        part.file->blame(part.node, [&] { setDefaults(part.node, call, arguments); });

        // `inside` points at the caller's place and scope, which stay alive on the stack until the
        // body is written.
        Place inside{.file = part.file, .caller = &place, .callerScope = &scope, .call = call};
        collectIds(part.node, ++_uses, inside.ids);
        const auto writeBody = [&] { writeChildren(part.node, arguments, inside); };
        // No needless group: a clip path cannot hold one.
        attributes.empty() ? writeBody() : enclose("g", attributes, writeBody);
        --_partDepth;
    }

    // Runs after the given arguments are set and goes in the order of declaration, so a default
    // can build on those and on earlier defaults: with w="10" h="${w}", a call giving w="4" gets h
    // as 4.
    static void setDefaults(pugi::xml_node part, pugi::xml_node call, Scope& arguments) {
        for (const auto parameter : part.attributes()) {
            if (std::string_view(parameter.name()) == "name" || call.attribute(parameter.name())) continue;
            arguments.set(parameter.name(), interpolate(parameter.value(), arguments));
        }
    }

    // Writes one element around its content. A part without group attributes adds no depth, so at
    // the top level its own outermost elements are the ones repeated.
    void enclose(std::string_view tag, std::string_view attributes, const std::function<void()>& writeContent) {
        // Repeating each outermost element in turn keeps their stacking the same on both sides of the seam.
        const int repeated = _depth == 0 && !_canvas.wrap.empty() ? ++_uses : 0;
        // A repeated element goes into a group with an id of its own, which leaves the element's
        // own id and transform untouched. Since ++_uses is at least 1, 0 can mean "not repeated".
        if (repeated) _svg += fmt::format(R"(<g id="_wrap{}">)", repeated);
        _svg += fmt::format("<{}{}>", tag, attributes);
        ++_depth;
        writeContent();
        --_depth;
        _svg += fmt::format("</{}>", tag);
        if (repeated) _svg += "</g>" + neighbours(repeated);
    }

    // Copies of the wrapped group, shifted by whole widths and heights: "x" gives two, at -100%
    // and 100%, and "xy" gives eight. The middle one is skipped, being the original.
    std::string neighbours(int use) const {
        const int across = _canvas.wrap.find('x') != std::string::npos ? 1 : 0;
        const int down = _canvas.wrap.find('y') != std::string::npos ? 1 : 0;
        std::string svg;
        for (int y = -down; y <= down; ++y) {
            for (int x = -across; x <= across; ++x) {
                if (x || y) svg += fmt::format(R"(<use href="#_wrap{}" x="{}%" y="{}%"/>)", use, 100 * x, 100 * y);
            }
        }
        return svg;
    }

    std::string attributeText(pugi::xml_attribute attribute, const Scope& scope, const Place& place) {
        // Ids are renamed before expressions are worked out, because the map holds them as they
        // stand in the source.
        return fmt::format(R"( {}="{}")", attribute.name(), valueText(withPrivateIds(attribute, place.ids), scope));
    }

    // Escaping comes last, so that expressions and paints are read in their plain form. Literal
    // text skips both steps.
    std::string valueText(const std::string& written, const Scope& scope) {
        if (written.find("${") == std::string::npos) return escaped(written);
        return escaped(_paints.link(interpolate(written, scope).text()));
    }

    const Drawing& _drawing;
    const Scope& _scope;
    const Canvas& _canvas;
    PaintDefinitions _paints;
    std::string _svg;
    // Numbers part uses, loop turns and wrap groups alike, so no two of them share a suffix.
    int _uses = 0;
    int _depth = 0;
    int _partDepth = 0;
};

} // namespace

std::string writeSvg(const Drawing& drawing, const Scope& scope, const Canvas& canvas) {
    return SvgWriter(drawing, scope, canvas).write();
}

} // namespace bake
