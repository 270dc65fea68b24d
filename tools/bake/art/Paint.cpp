/*
 * Builds gradients and filters as SVG elements without an id, each wrapped in two marker
 * characters so that it can be found again inside a longer text. PaintDefinitions::link cuts the
 * marked elements out, stores each distinct one once and leaves a reference by index. svg writes
 * the stored elements with matching ids, so it must be called after the last text has been linked.
 */
#include "bake/art/Paint.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>

namespace bake {
namespace {

// Control characters cannot come from an XML source.
constexpr char opening = '\x01';
constexpr char closing = '\x02';

std::string packed(const std::string& element) { return opening + element + closing; }

struct Stop {
    std::optional<double> offset;
    Color color;
};

// Reads colours, each with an optional number before it: 0.2, red, blue gives red at 0.2 and blue
// without an offset. A single list is unpacked first. The result is never empty, which
// stopElements relies on.
std::vector<Stop> readStops(std::span<const Value> values) {
    if (values.size() == 1 && values[0].isList()) return readStops(values[0].list());
    std::vector<Stop> stops;
    std::optional<double> offset;
    for (const Value& value : values) {
        if (value.isNumber() && !offset) {
            offset = value.number();
        } else {
            // The exchange clears the offset, so it counts for this one colour only.
            stops.push_back({std::exchange(offset, {}), Color::parse(value.text())});
        }
    }
    if (offset || stops.empty()) throw std::runtime_error("a gradient ends with a colour");
    return stops;
}

/// Stops without an offset are spread evenly between their neighbours, as in CSS.
std::string stopElements(std::span<const Value> values) {
    std::vector<Stop> stops = readStops(values);
    stops.front().offset = stops.front().offset.value_or(0);
    stops.back().offset = stops.back().offset.value_or(1);
    std::string svg;
    for (auto stop = stops.begin(); stop != stops.end(); ++stop) {
        if (!stop->offset) {
            const auto next = std::find_if(stop, stops.end(), [](const Stop& s) { return s.offset.has_value(); });
            // Going left to right, the stop before always has its offset by now, and the last stop
            // has one too, so next is found. Four stops without offsets become 0, 0.3333, 0.6667
            // and 1: first a third of the way from 0 to 1, then half of the rest.
            stop->offset = std::lerp(*stop[-1].offset, *next->offset, 1.0 / static_cast<double>(next - stop + 1));
        }
        svg += fmt::format(R"(<stop offset="{:.4f}" stop-color="{}"/>)", *stop->offset, stop->color.text());
    }
    return svg;
}

/// The region is the whole canvas: the default one clips wide blurs and hides straight lines.
std::string filter(const std::string& primitives) {
    // Filters work in linear RGB unless told otherwise, which would change how colours blend.
    return packed(R"(<filter filterUnits="userSpaceOnUse" x="-5000" y="-5000" width="10000" height="10000" )"
                  R"(color-interpolation-filters="sRGB">)" +
                  primitives + "</filter>");
}

} // namespace

std::string linearPaint(double radians, std::span<const Value> stops) {
    const double x = std::cos(radians);
    const double y = std::sin(radians);
    // Half the length of the unit square as seen along the direction, so that the end colours just
    // reach the corners. At 0 degrees the line runs from (0, 0.5) to (1, 0.5), at 45 degrees from
    // (0, 0) to (1, 1).
    const double reach = (std::abs(x) + std::abs(y)) / 2;
    return packed(fmt::format(R"(<linearGradient x1="{:.4f}" y1="{:.4f}" x2="{:.4f}" y2="{:.4f}">{}</linearGradient>)",
                              0.5 - x * reach, 0.5 - y * reach, 0.5 + x * reach, 0.5 + y * reach, stopElements(stops)));
}

std::string radialPaint(double x, double y, double radius, std::span<const Value> stops) {
    return packed(fmt::format(R"(<radialGradient cx="{}" cy="{}" r="{}">{}</radialGradient>)", x, y, radius,
                              stopElements(stops)));
}

std::string blurFilter(double radius) { return filter(fmt::format(R"(<feGaussianBlur stdDeviation="{}"/>)", radius)); }

std::string shadowFilter(double x, double y, double radius, const Color& color) {
    // The blurred, shifted alpha becomes the shape, the flood colour is cut to it, and the last
    // composite lays the original on top, taking the shadow as its unnamed second input.
    return filter(fmt::format(R"(<feGaussianBlur in="SourceAlpha" stdDeviation="{}"/>)"
                              R"(<feOffset dx="{}" dy="{}" result="shape"/><feFlood flood-color="{}"/>)"
                              R"(<feComposite in2="shape" operator="in"/><feComposite in="SourceGraphic"/>)",
                              radius, x, y, color.text()));
}

std::string PaintDefinitions::link(std::string text) {
    for (std::size_t start = 0; (start = text.find(opening, start)) != std::string::npos;) {
        const std::size_t end = text.find(closing, start);
        const std::string element = text.substr(start + 1, end - start - 1);
        const auto index = std::ranges::find(_elements, element) - _elements.begin();
        if (index == std::ssize(_elements)) _elements.push_back(element);
        // The reference holds no marker, so the search can go on from the same start. Equal
        // elements get the same index.
        text.replace(start, end - start + 1, fmt::format("url(#_paint{})", index));
    }
    return text;
}

std::string PaintDefinitions::svg() const {
    std::string svg;
    for (std::size_t index = 0; index < _elements.size(); ++index) {
        std::string element = _elements[index];
        // The id goes in before the first space, so each element needs at least one attribute
        // after its tag name.
        svg += element.insert(element.find(' '), fmt::format(R"( id="_paint{}")", index));
    }
    return "<defs>" + svg + "</defs>";
}

} // namespace bake
