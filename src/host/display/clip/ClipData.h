#pragma once

#include <array>
#include <cstddef>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "host/runtime/Geometry.h"

namespace host {

/// A clip file is missing or malformed.
class ClipError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct FrameLabel {
    std::string name;
    int frame = 1;

    friend bool operator==(const FrameLabel&, const FrameLabel&) = default;
};

namespace clip {

struct Color {
    double red = 0, green = 0, blue = 0, alpha = 1;
};

struct Paint {
    enum class Kind { solid, linear, radial };
    struct Stop {
        double offset = 0;
        Color color;
    };

    Kind kind = Kind::solid;
    /// A linear gradient's ends; a radial one's centre and its two radii.
    Point from, to;
    std::vector<Stop> stops;
};

struct Outline {
    enum class Step { move, line, curve, close };

    std::vector<Step> steps;
    std::vector<Point> points;
};

struct Shape {
    /// More than one, all with the same steps, when the shape morphs.
    std::vector<Outline> forms;
    std::optional<Paint> fill;
    std::optional<Paint> stroke;
    double strokeWidth = 0;
};

enum class Property { x, y, rotate, scaleX, scaleY, alpha, morph, show };

class Pose {
public:
    static constexpr double showAll = -1;

    double& operator[](Property property) { return _values[static_cast<std::size_t>(property)]; }
    double operator[](Property property) const { return _values[static_cast<std::size_t>(property)]; }

    /// Scales and alpha multiply, `show` replaces, and the rest add up, so that motions can be layered.
    void apply(Property property, double value);
    Matrix matrix(Point pivot) const;

private:
    std::array<double, 8> _values{0, 0, 0, 1, 1, 1, 0, showAll};
};

enum class Easing { smooth, linear, in, out, back, hold };

struct Key {
    double frame = 0;
    double value = 0;
    /// How the value gets here from the key before.
    Easing easing = Easing::smooth;
};

/// A range of frames, both ends included.
struct Span {
    double from = -std::numeric_limits<double>::infinity();
    double to = std::numeric_limits<double>::infinity();

    bool contains(double frame) const { return frame >= from && frame <= to; }
};

struct Track {
    Property property = Property::x;
    std::vector<Key> keys;
    Span span;
    /// The clip frame that the keys call 0.
    double origin = 0;
    /// Key frames for each clip frame.
    double rate = 1;
    /// The keys repeat after this many of their frames; 0 for never.
    double loop = 0;

    double valueAt(double frame) const;
};

struct Part {
    std::string name;
    Pose rest;
    Point pivot;
    std::vector<Track> tracks;
    Span visible;
    /// How many frames this part, with all it holds, lags behind its parent.
    double delay = 0;
    /// Adds its light to what is behind it.
    bool glows = false;
    /// Never changes, so it is drawn once and its pixels kept.
    bool cached = false;
    /// Children of a shape lie between its fill and its stroke, cut to its outline.
    std::optional<Shape> shape;
    std::vector<Part> children;

    Pose poseAt(double frame) const;
};

} // namespace clip

/// What a clip file describes. Immutable, and shared by every instance of the clip.
struct ClipData {
    int totalFrames = 1;
    /// The clip's size for layout, the same on every frame.
    Rect box;
    /// In frame order.
    std::vector<FrameLabel> labels;
    clip::Part root;
};

} // namespace host
