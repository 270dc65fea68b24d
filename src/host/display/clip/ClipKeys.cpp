/*
 * Turns the attributes of elements into rest poses, timings and keyframe tracks on a part tree.
 * `addKeys` picks its target parts, derives the timing from the outer one and appends a track per
 * property and target. Each function takes its attributes out of the element, so what remains
 * after them is left to the caller or, in `addKeys`, refused.
 */
#include "host/display/clip/ClipKeys.h"

#include <algorithm>

#include <fmt/format.h>

#include "host/display/clip/ClipSyntax.h"

namespace host::clip {
namespace {

constexpr std::size_t mostKeysAtOnce = 100'000;

/// Calls `handle` with each number-valued property that the element sets, and its text.
template <class Handler>
void takeProperties(ClipElement& element, Handler handle) {
    using enum Property;
    static const std::map<std::string_view, std::vector<Property>> attributes{
        {"x", {x}},           {"y", {y}},           {"rotate", {rotate}}, {"scale", {scaleX, scaleY}},
        {"scaleX", {scaleX}}, {"scaleY", {scaleY}}, {"alpha", {alpha}},   {"morph", {morph}}};
    for (const auto& [name, properties] : attributes) {
        if (const auto text = element.take(name)) {
            for (const Property property : properties) handle(property, *text);
        }
    }
}

// Finds all parts of that name at any depth, not the owner itself. The pointers hold only while no
// `children` vector grows.
void findParts(Part& part, std::string_view name, std::vector<Part*>& found) {
    for (Part& child : part.children) {
        if (child.name == name) found.push_back(&child);
        findParts(child, name, found);
    }
}

std::vector<Part*> takeTargets(ClipElement& element, Part& owner) {
    const auto name = element.take("part");
    if (!name) return {&owner};
    std::vector<Part*> targets;
    // The search sees just the parts read so far, so keys must follow the parts they name.
    findParts(owner, *name, targets);
    if (targets.empty()) throw ClipError(fmt::format("no part is named \"{}\"", *name));
    return targets;
}

} // namespace

void readRestPose(ClipElement& element, Part& part) {
    // Values are applied to the existing rest pose, so `scale` 2 with `scaleX` 3 gives a
    // horizontal scale of 6.
    takeProperties(element,
                   [&](Property property, std::string_view text) { part.rest.apply(property, parseNumber(text)); });
    if (const auto pivot = element.take("pivot")) {
        const auto numbers = parseNumbers(*pivot, 2, 2);
        part.pivot = {numbers[0], numbers[1]};
    }
}

Span readSpan(ClipElement& element, const Span& within) {
    return {element.number("from", within.from), element.number("to", within.to)};
}

Track readTiming(ClipElement& element, const Track& outer) {
    Track timing = outer;
    timing.span = readSpan(element, outer.span);
    // Rates multiply through nesting: 2 inside 3 plays at 6.
    timing.rate *= element.number("rate", 1);
    timing.loop = element.number("loop", outer.loop);
    if (timing.rate < 0.001 || timing.rate > 1000) throw ClipError("the rate must be between 0.001 and 1000");
    if (timing.loop != 0 && timing.loop < 1) throw ClipError("a loop must last a frame or more");
    // A start of its own makes the keys count from there; an inherited one keeps the outer origin.
    if (timing.span.from != outer.span.from) timing.origin = timing.span.from;
    // The phase is in key frames, hence the division: phase 6 at rate 2 moves the origin 3 frames
    // back, so the keys begin at 6.
    timing.origin -= element.number("phase", 0) / timing.rate;
    return timing;
}

std::size_t addKeys(ClipElement& element, Part& owner, const Track& timing) {
    const auto targets = takeTargets(element, owner);
    Track track = readTiming(element, timing);
    std::size_t added = 0;
    const auto add = [&](Property property, std::string_view text) {
        track.property = property;
        for (Part* target : targets) {
            // Parsed anew for each target, because a child's name can have a different index in
            // each.
            track.keys = parseKeys(text, [&](std::string_view value) {
                return property == Property::show ? childIndex(*target, value) : parseNumber(value);
            });
            target->tracks.push_back(track);
            added += track.keys.size();
            if (added > mostKeysAtOnce) throw ClipError("too many keys");
        }
    };
    takeProperties(element, add);
    if (const auto show = element.take("show")) add(Property::show, *show);
    element.expectNoMore();
    return added;
}

double childIndex(const Part& part, std::string_view name) {
    const auto found = std::ranges::find(part.children, name, &Part::name);
    if (found == part.children.end()) throw ClipError(fmt::format("no child to show is named \"{}\"", name));
    return static_cast<double>(found - part.children.begin());
}

} // namespace host::clip
