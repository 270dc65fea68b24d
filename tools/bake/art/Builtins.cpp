/*
 * Supplies the functions that expressions can call, as one table from name to argument limits and
 * callable. Four group functions build their parts of it, and builtins() merges them on its first
 * call and returns the same table afterwards. The callables index their arguments without checking
 * the count, so the limits must be enforced before a call. Angles are taken and given in degrees
 * and turned into radians here, also for the gradient helpers.
 */
#include "bake/art/Builtins.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <stdexcept>

#include <fmt/format.h>

#include "bake/art/Color.h"
#include "bake/art/Paint.h"
#include "bake/art/Typeface.h"

namespace bake {
namespace {

using Args = const Value::List&;
using Table = std::map<std::string, Builtin>;

// The upper limit for functions with an open-ended argument list.
constexpr std::size_t many = 10000;
constexpr double degree = std::numbers::pi / 180;

// The parameter's type also picks the double overload when an overloaded function such as
// std::sqrt is passed.
Builtin unary(double (*function)(double)) {
    return {1, 1, [function](Args a) { return function(a[0].number()); }};
}

Builtin binary(double (*function)(double, double)) {
    return {2, 2, [function](Args a) { return function(a[0].number(), a[1].number()); }};
}

Builtin ternary(double (*function)(double, double, double)) {
    return {3, 3, [function](Args a) { return function(a[0].number(), a[1].number(), a[2].number()); }};
}

double unit(double x) { return std::clamp(x, 0.0, 1.0); }
// Smoothstep: flat at both ends, with 0, 0.5 and 1 unchanged, while 0.25 gives 0.15625.
double ease(double x) { return unit(x) * unit(x) * (3 - 2 * unit(x)); }

// Takes the time and then pairs of a key's time and value, in rising order of time. The first and
// last values hold outside the keys. With linearKeys, (1.5, 1, 10, 2, 20) is halfway from 10 to 20
// and gives 15. Two keys at the same time make a jump: the segment between them is passed over, so
// its zero length is not divided by.
Value keyFrames(Args a, double (*shape)(double)) {
    if (a.size() % 2 == 0) throw std::runtime_error("key frames come in pairs of a time and a value");
    const double time = a[0].number();
    if (time <= a[1].number()) return a[2];
    for (std::size_t i = 3; i < a.size(); i += 2) {
        const double start = a[i - 2].number();
        if (time < a[i].number()) return lerp(a[i - 1], a[i + 1], shape((time - start) / (a[i].number() - start)));
    }
    return a.back();
}

/// FNV-1a with a final avalanche: unlike std::hash, it is the same everywhere.
double random(Args seeds) {
    // Seeds are hashed through their text, so values that are written alike count as the same
    // seed.
    std::uint64_t hash = 0xcbf29ce484222325;
    for (const unsigned char byte : Value(seeds).text()) hash = (hash ^ byte) * 0x100000001b3;
    for (int round = 0; round < 2; ++round) hash = (hash ^ (hash >> 31)) * 0xbf58476d1ce4e5b9;
    // The top 53 bits fit a double exactly, which keeps the result at or above 0 and below 1.
    return std::ldexp(static_cast<double>(hash >> 11), -53);
}

// Each whole number has a fixed random value, and positions between two of them blend smoothly:
// 2.5 lies midway between the values at 2 and 3. The last step stretches 0 to 1 into -1 to 1.
Value noise(Args a) {
    const double cell = std::floor(a[0].number());
    const Value seed = a.size() > 1 ? a[1] : Value();
    return 2 * std::lerp(random({cell, seed}), random({cell + 1, seed}), ease(a[0].number() - cell)) - 1;
}

// One argument is the end, two are start and end, and a third is the step. The end is left out:
// (5, 0, -1) gives 5, 4, 3, 2, 1. A step that leads away from the end gives an empty list.
Value range(Args a) {
    const double first = a.size() > 1 ? a[0].number() : 0;
    const double step = a.size() > 2 ? a[2].number() : 1;
    // The small slack drops an extra item when rounding lifts the quotient just above a whole
    // number, such as 3.0000000000000004.
    const double count = std::ceil((a[a.size() > 1 ? 1 : 0].number() - first) / step - 1e-9);
    // Written as a negation so that NaN, from 0 / 0, is refused together with the infinity that a
    // zero step gives otherwise.
    if (!(count <= 100000)) throw std::runtime_error("the range is too long");
    Value::List items;
    // Multiplying, rather than adding the step repeatedly, keeps rounding errors from piling up.
    for (int i = 0; i < count; ++i) items.emplace_back(first + i * step);
    return items;
}

Value pick(Args a) {
    const long choices = std::ssize(a) - 1;
    // The index wraps in both directions: with three choices, -1 becomes (-1 + 3) % 3 = 2, the
    // last choice.
    return a[1 + (std::lround(std::floor(a[0].number())) % choices + choices) % choices];
}

Value polar(double radius, double angle) {
    return Value::List{radius * std::cos(angle * degree), radius * std::sin(angle * degree)};
}

// Corners alternate between the two radii, starting at -90 degrees, which is straight up in SVG.
// Five points make ten corners, 36 degrees apart.
Value star(Args a) {
    const double points = a[0].number();
    std::string path;
    for (int i = 0; i < 2 * points; ++i)
        path += (i ? " L" : "M") + polar(a[1 + i % 2].number(), i * 180 / points - 90).text();
    return path + " Z";
}

/// A Catmull-Rom spline, as Bezier segments.
Value spline(Args a, bool closed) {
    // A single argument is taken as the list of points; otherwise the arguments are the points.
    Args points = a.size() == 1 ? a[0].list() : a;
    const long count = std::ssize(points);
    if (count < 2) throw std::runtime_error("a curve needs two points or more");
    // Neighbours are asked for beyond both ends. A closed curve wraps round to the other end, and
    // an open one repeats its end point.
    const auto at = [&](long index, std::size_t axis) {
        Args point = points[closed ? (index + count) % count : std::clamp(index, 0L, count - 1)].list();
        if (point.size() != 2) throw std::runtime_error("a point is a list of two numbers");
        return point[axis].number();
    };
    // Side 1 gives the control point after a point, -1 the one before it, and 0 the point itself.
    // For (6, 0) between (0, 0) and (12, 6), a sixth of the neighbours' distance is (2, 1), so the
    // control points are (8, 1) and (4, -1).
    const auto handle = [&](long index, double side) {
        const auto along = [&](int axis) {
            return at(index, axis) + side * (at(index + 1, axis) - at(index - 1, axis)) / 6;
        };
        return Value(Value::List{along(0), along(1)}).text();
    };
    std::string path = "M" + handle(0, 0);
    for (long i = 0; i < (closed ? count : count - 1); ++i) {
        path += fmt::format(" C{} {} {}", handle(i, 1), handle(i + 1, -1), handle(i + 1, 0));
    }
    return closed ? path + " Z" : path;
}

// clamp is built from min and max because std::clamp is undefined when low exceeds high; here high
// wins.
Table maths() {
    return {
        {"sin", unary([](double x) { return std::sin(x * degree); })},
        {"cos", unary([](double x) { return std::cos(x * degree); })},
        {"tan", unary([](double x) { return std::tan(x * degree); })},
        {"atan2", binary([](double y, double x) { return std::atan2(y, x) / degree; })},
        {"sqrt", unary(std::sqrt)},
        {"abs", unary(std::fabs)},
        {"floor", unary(std::floor)},
        {"ceil", unary(std::ceil)},
        {"round", unary(std::round)},
        {"exp", unary(std::exp)},
        {"pow", binary(std::pow)},
        {"hypot", binary(std::hypot)},
        {"sign", unary([](double x) { return x == 0 ? 0 : std::copysign(1.0, x); })},
        {"fract", unary([](double x) { return x - std::floor(x); })},
        {"min", {1, many, [](Args a) { return std::ranges::min(a, {}, &Value::number); }}},
        {"max", {1, many, [](Args a) { return std::ranges::max(a, {}, &Value::number); }}},
        {"clamp", ternary([](double x, double low, double high) { return std::min(std::max(x, low), high); })},
        {"random", {1, many, random}},
        {"noise", {1, 2, noise}},
        {"range", {1, 3, range}},
        {"count", {1, 1, [](Args a) { return static_cast<double>(a[0].list().size()); }}},
        {"pick", {2, many, pick}},
    };
}

Table motion() {
    return {
        {"lerp", {3, 3, [](Args a) { return lerp(a[0], a[1], a[2].number()); }}},
        {"ramp", ternary([](double x, double from, double to) { return unit((x - from) / (to - from)); })},
        {"ease", unary(ease)},
        {"easeIn", unary([](double x) { return std::pow(unit(x), 2); })},
        {"easeOut", unary([](double x) { return 1 - std::pow(1 - unit(x), 2); })},
        {"backOut", unary([](double x) { return 1 + (2.7 * unit(x) - 1) * std::pow(unit(x) - 1, 2); })},
        {"keys", {3, many, [](Args a) { return keyFrames(a, ease); }}},
        {"linearKeys", {3, many, [](Args a) { return keyFrames(a, unit); }}},
    };
}

Color color(const Value& value) { return Color::parse(value.text()); }

// The grey takes on the colour's own alpha, so mixing leaves the transparency as it was.
Builtin towards(double grey) {
    return {2, 2, [grey](Args a) {
                return color(a[0]).mixed({grey, grey, grey, color(a[0]).alpha}, a[1].number()).text();
            }};
}

Value withAlpha(Args a) {
    Color result = color(a[0]);
    result.alpha = a[1].number();
    return result.text();
}

// Colours pass between functions as hex text, so nested calls round the channels to 256 levels at
// each step.
Table paint() {
    const auto after = [](Args a, std::size_t skipped) { return std::span(a).subspan(skipped); };
    return {
        {"mix", {3, 3, [](Args a) { return color(a[0]).mixed(color(a[1]), a[2].number()).text(); }}},
        {"lighten", towards(1)},
        {"darken", towards(0)},
        {"alpha", {2, 2, withAlpha}},
        {"rgb",
         {3, 3,
          [](Args a) {
              return Color{a[0].number() / 255, a[1].number() / 255, a[2].number() / 255}.text();
          }}},
        {"hsl", {3, 3, [](Args a) { return Color::fromHsl(a[0].number(), a[1].number(), a[2].number()).text(); }}},
        {"vertical", {1, many, [](Args a) { return linearPaint(90 * degree, a); }}},
        {"horizontal", {1, many, [](Args a) { return linearPaint(0, a); }}},
        {"linear", {2, many, [=](Args a) { return linearPaint(a[0].number() * degree, after(a, 1)); }}},
        {"radial", {1, many, [](Args a) { return radialPaint(0.5, 0.5, 0.5, a); }}},
        {"radialAt",
         {4, many, [=](Args a) { return radialPaint(a[0].number(), a[1].number(), a[2].number(), after(a, 3)); }}},
        {"blur", {1, 1, [](Args a) { return blurFilter(a[0].number()); }}},
        {"shadow",
         {4, 4, [](Args a) { return shadowFilter(a[0].number(), a[1].number(), a[2].number(), color(a[3])); }}},
    };
}

Value letters(Args a) {
    Value::List items;
    for (const Character& character : charactersOf(a[0].text())) items.emplace_back(character.text);
    return items;
}

// Starts the text half its width to the left of the origin, so that x = 0 is its middle.
Value centredText(Args a) {
    const Typeface face(a[1].text(), a[2].number());
    return face.outline(a[0].text(), -face.width(a[0].text()) / 2).path;
}

Table shapes() {
    return {
        {"polar", {2, 2, [](Args a) { return polar(a[0].number(), a[1].number()); }}},
        {"star", {3, 3, star}},
        {"smooth", {1, many, [](Args a) { return spline(a, true); }}},
        {"curve", {1, many, [](Args a) { return spline(a, false); }}},
        {"letters", {1, 1, letters}},
        {"textPath", {3, 3, centredText}},
        {"textWidth", {3, 3, [](Args a) { return Typeface(a[1].text(), a[2].number()).width(a[0].text()); }}},
    };
}

} // namespace

const std::map<std::string, Builtin>& builtins() {
    static const Table table = [] {
        Table all;
        // merge() keeps the entry already present, so if two groups shared a name, the earlier
        // group's function would win.
        for (const auto group : {maths, motion, paint, shapes}) all.merge(group());
        return all;
    }();
    return table;
}

} // namespace bake
