/*
 * Reads a clip file and its included libraries into one `ClipData`. `readFile` first gathers
 * definitions, labels and content from all the files; `readClip` then builds the part tree, so a
 * drawing can be used before the place that defines it. `readContent`, `readPart` and `expand`
 * call one another, reading a drawing anew at each use. The nesting limit and the budget kept by
 * `spend` bound that growth, and `_place` follows the reading so that an error can name its
 * element.
 */
#include "host/display/clip/ClipLoader.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <set>

#include <fmt/format.h>

#include "host/display/clip/ClipElement.h"
#include "host/display/clip/ClipKeys.h"
#include "host/display/clip/ClipSyntax.h"

namespace host {
namespace clip {
namespace {

namespace fs = std::filesystem;

// Drawings can use each other, so a tiny file could otherwise grow without end.
constexpr int deepestNesting = 48;
// Measured in the units of `spend`: at 300 an element, fewer than 66,667 bare ones fit.
constexpr std::size_t sizeBudget = 20'000'000;
constexpr std::size_t elementCost = 300;
constexpr std::size_t keyCost = 24;
constexpr std::uintmax_t largestFile = 2'000'000;

// The file is kept along with the element, because a definition is read long after its file and
// its errors must name that file.
struct Definition {
    Xml xml;
    std::string file;
};

/// Variables are looked up where a drawing is used, not where it is defined: that is how a rig is recoloured.
struct Scope {
    Variables variables;
    int depth = 0;
};

void overlay(Variables& variables, Variables newer) {
    // `merge` moves over only names that `newer` lacks, so newer values win.
    newer.merge(variables);
    variables = std::move(newer);
}

std::optional<Shape> readShape(std::string_view tag, ClipElement& element) {
    Shape shape;
    if (tag == "path") {
        shape.forms = parseForms(element.require("d"));
    } else if (tag == "oval") {
        const auto radii = parseNumbers(element.require("r"), 1, 2);
        // With one number front and back are the same, which gives a circle.
        const Point radius{radii.front(), radii.back()};
        shape.forms = {roundedRect(Rect::between(radius * -1, radius), radius)};
    } else if (tag == "rect") {
        const auto size = parseNumbers(element.require("size"), 2, 2);
        const double radius = element.number("r", 0);
        shape.forms = {roundedRect({0, 0, size[0], size[1]}, {radius, radius})};
    } else {
        return std::nullopt;
    }
    if (const auto fill = element.take("fill")) shape.fill = parsePaint(*fill);
    if (const auto stroke = element.take("stroke")) shape.stroke = parsePaint(*stroke);
    shape.strokeWidth = std::clamp(element.number("width", 3), 0.0, 1000.0);
    return shape;
}

// Looks at what lies below the part, not at its own tracks, so a cached part may still move as a
// whole.
bool changes(const Part& part) {
    return std::ranges::any_of(part.children, [](const Part& child) {
        return !child.tracks.empty() || std::isfinite(child.visible.from) || std::isfinite(child.visible.to) ||
               changes(child);
    });
}

class ClipReader {
public:
    explicit ClipReader(fs::path folder) : _folder(std::move(folder)) {}

    ClipData load(const std::string& file) {
        try {
            return readClip(readFile(file, "clip", 0));
        } catch (const std::runtime_error& error) {
            // `_place` is not put back when an exception passes, so it still points at the failing
            // element.
            throw ClipError(fmt::format("{}: {}", describePlace(), error.what()));
        }
    }

private:
    Xml readFile(const std::string& file, std::string_view rootTag, int depth) {
        const fs::path relative = fs::path(file).lexically_normal();
        // Normalising has folded inner steps: "a/../b.xml" is "b.xml" and passes, while
        // "a/../../b.xml" is "../b.xml" and is refused.
        if (relative.has_root_path() || relative.string().starts_with("..")) {
            throw ClipError(fmt::format("\"{}\" lies outside the clips folder", file));
        }
        if (depth > deepestNesting) throw ClipError("includes are nested too deeply");
        _place = {{}, file};
        std::error_code failure;
        const auto size = fs::file_size(_folder / relative, failure);
        if (failure) throw ClipError(failure.message());
        if (size > largestFile) throw ClipError("the file is too large");
        std::ifstream stream(_folder / relative, std::ios::binary);
        Xml root = Xml::parse(std::string(std::istreambuf_iterator<char>(stream), {}));
        if (root.name() != rootTag) throw ClipError(fmt::format("the root element must be <{}>", rootTag));

        for (const Xml& child : root.children()) {
            _place = {child, file};
            if (const std::string tag = child.name(); tag == "include") {
                const std::string included = child.attribute("file");
                // Each name is read once, so libraries that include each other come to an end.
                if (_included.insert(included).second) readFile(included, "library", depth + 1);
            } else if (tag == "drawing" || tag == "motion" || tag == "palette") {
                // Kind and id form the key, so a drawing and a motion can share an id.
                if (!_definitions.try_emplace({tag, child.attribute("id")}, _place).second) {
                    throw ClipError("defined twice");
                }
            } else if (tag == "label") {
                _labels.push_back(_place);
            } else if (rootTag == "clip") {
                _content.push_back(child);
            } else {
                throw ClipError("a library holds only includes, labels, palettes, drawings and motions");
            }
        }
        _place = {root, file};
        return root;
    }

    ClipData readClip(const Xml& root) {
        ClipData data;
        ClipElement element = enter(root, {});
        const double frames = parseNumber(element.require("frames"));
        if (frames < 1) throw ClipError("a clip needs a frame");
        data.totalFrames = static_cast<int>(frames);
        const auto box = parseNumbers(element.require("box"), 4, 4);
        data.box = {box[0], box[1], box[2], box[3]};
        if (data.box.empty()) throw ClipError("the box is empty");
        element.expectNoMore();

        readContent(_content, {}, data.root, {});
        for (const Definition& label : _labels) data.labels.push_back(readLabel(label, data));
        std::ranges::sort(data.labels, {}, &FrameLabel::frame);
        return data;
    }

    FrameLabel readLabel(const Definition& source, const ClipData& data) {
        _place = source;
        // The empty scope means that a label cannot use variables.
        ClipElement element = enter(source.xml, {});
        FrameLabel label{element.require("name"), static_cast<int>(parseNumber(element.require("frame")))};
        element.expectNoMore();
        if (label.frame < 1 || label.frame > data.totalFrames) throw ClipError("the clip has no such frame");
        // Frame handlers tell their label by the frame they are on.
        if (std::ranges::count(data.labels, label.frame, &FrameLabel::frame) > 0) {
            throw ClipError("the frame already has a label");
        }
        return label;
    }

    // `scope` is a copy: a `let` reaches the later siblings and what they hold, and ends with this
    // list.
    void readContent(const std::vector<Xml>& content, Scope scope, Part& owner, const Track& timing) {
        if (++scope.depth > deepestNesting) throw ClipError("nested too deeply; does something use itself?");
        // Each level copies the variables, so they are charged too: a name of 4 and a value of 60
        // cost 2.
        for (const auto& [name, value] : scope.variables) spend(1 + (name.size() + value.size()) / 64);
        for (const Xml& xml : content) {
            ClipElement element = enter(xml, scope);
            const std::string tag = xml.name();
            if (tag == "let") {
                setVariables(element, scope);
            } else if (tag == "keys") {
                spend(keyCost * addKeys(element, owner, timing));
            } else if (tag == "play") {
                const Definition& motion = definition("motion", element.require("motion"));
                // Timing is taken before `expand`, which treats whatever is left as variables.
                const Track playTiming = readTiming(element, timing);
                expand(motion, element, scope, owner, playTiming);
            } else {
                addParts(xml, element, scope, owner);
            }
        }
    }

    void setVariables(ClipElement& element, Scope& scope) {
        // The palette goes first so that variables given beside it override its own.
        if (const auto name = element.take("palette")) {
            ClipElement palette(definition("palette", *name).xml, scope.variables);
            spend(palette.size());
            palette.take("id");
            overlay(scope.variables, palette.takeRest());
        }
        overlay(scope.variables, element.takeRest());
    }

    /// Reads a drawing or a motion into `owner`. What is left of `call` overrides the definition's defaults.
    void expand(const Definition& definition, ClipElement& call, Scope scope, Part& owner, const Track& timing) {
        // Later layers win: the caller's variables, the definition's defaults, a palette named by
        // the call, then the call's own attributes. The defaults may refer to the caller's
        // variables.
        const Definition caller = _place;
        ClipElement defaults(definition.xml, scope.variables);
        spend(defaults.size());
        defaults.take("id");
        overlay(scope.variables, defaults.takeRest());
        setVariables(call, scope);
        _place = definition;
        readContent(definition.xml.children(), std::move(scope), owner, timing);
        _place = caller;
    }

    /// Adds the element's part to `owner`, once or at each of its places.
    void addParts(const Xml& xml, ClipElement& element, const Scope& scope, Part& owner) {
        const auto places = element.take("at");
        // `enter` has already charged for this element; going back before that makes `cost` cover
        // the element and all read inside it.
        const std::size_t spentBefore = _spent - elementCost - element.size();
        Part part = readPart(xml, element, scope);
        if (!places) {
            owner.children.push_back(std::move(part));
            return;
        }
        // The list of places is not copied with the part, so its length is left out. Each place is
        // then charged as a full copy: a cost of 1000 at three places adds 3000.
        const std::size_t cost = _spent - spentBefore - places->size();
        for (const std::string_view place : split(*places, ";")) {
            spend(cost);
            const auto numbers = parseNumbers(place, 2, 5);
            const auto number = [&](std::size_t i, double fallback) {
                return i < numbers.size() ? numbers[i] : fallback;
            };
            // The holder carries the place, leaving the pose and tracks of the part untouched.
            // Copies keep the part's name, so keys that name it reach them all.
            Part& holder = owner.children.emplace_back();
            holder.rest[Property::x] = numbers[0];
            holder.rest[Property::y] = numbers[1];
            holder.rest[Property::scaleX] = number(2, 1);
            // A negative scale mirrors left to right only: -0.5 gives -0.5 across and 0.5 down.
            holder.rest[Property::scaleY] = std::abs(number(2, 1));
            holder.rest[Property::rotate] = number(3, 0);
            holder.delay = number(4, 0);
            holder.children.push_back(part);
        }
    }

    Part readPart(const Xml& xml, ClipElement& element, const Scope& scope) {
        const std::string tag = xml.name();
        Part part;
        part.shape = readShape(tag, element);
        if (!part.shape && tag != "part" && tag != "use") throw ClipError("unknown element");
        part.name = element.take("name").value_or("");
        readRestPose(element, part);
        part.visible = readSpan(element);
        part.delay = element.number("delay", 0);
        part.glows = element.flag("glow");
        part.cached = element.flag("cache");
        // Taken now so that it does not become a variable of the drawing, but resolved below, once
        // the children it may name exist.
        const auto show = element.take("show");

        // Timing starts afresh inside a part; only `play` hands timing on.
        if (tag == "use") expand(definition("drawing", element.require("drawing")), element, scope, part, {});
        element.expectNoMore();
        // Runs after the drawing is in, so keys written inside a `use` can name its parts. This
        // content sees the caller's scope, not the overrides.
        readContent(xml.children(), scope, part, {});

        // Reading the children moved `_place`; the checks below concern this element again.
        _place.xml = xml;
        if (show) part.rest[Property::show] = childIndex(part, *show);
        if (part.cached && changes(part)) throw ClipError("what is inside a cached part cannot move");
        return part;
    }

    ClipElement enter(const Xml& xml, const Scope& scope) {
        // Set before substitution, so that an unset variable is reported here.
        _place.xml = xml;
        ClipElement element(xml, scope.variables);
        spend(elementCost + element.size());
        return element;
    }

    void spend(std::size_t cost) {
        _spent += cost;
        if (_spent > sizeBudget) throw ClipError("the clip is too large");
    }

    const Definition& definition(const std::string& kind, const std::string& id) const {
        const auto found = _definitions.find({kind, id});
        if (found == _definitions.end()) throw ClipError(fmt::format("no {} is named \"{}\"", kind, id));
        return found->second;
    }

    /// Like "dragons/rig.xml, drawing "head" > part "jaw" > path".
    std::string describePlace() const {
        std::string trail;
        // Climbs from the element and stops before the root, which has no parent, so the trail
        // leaves the root out.
        for (Xml xml = _place.xml; xml.parent(); xml = xml.parent()) {
            const std::string name = xml.attribute("id", xml.attribute("name"));
            const std::string step = name.empty() ? xml.name() : fmt::format("{} \"{}\"", xml.name(), name);
            trail = trail.empty() ? step : fmt::format("{} > {}", step, trail);
        }
        return trail.empty() ? _place.file : fmt::format("{}, {}", _place.file, trail);
    }

    fs::path _folder;
    std::set<std::string> _included;
    std::map<std::pair<std::string, std::string>, Definition> _definitions;
    std::vector<Definition> _labels;
    std::vector<Xml> _content;
    /// What is being read, for error messages.
    Definition _place;
    std::size_t _spent = 0;
};

} // namespace
} // namespace clip

std::shared_ptr<const ClipData> loadClip(const std::filesystem::path& folder, std::string_view name) {
    // A reader gathers state as it goes, so each load gets its own. The name "dragon" reads
    // "dragon.xml".
    return std::make_shared<const ClipData>(clip::ClipReader(folder).load(fmt::format("{}.xml", name)));
}

} // namespace host
