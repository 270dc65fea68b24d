/*
 * Turns the text of clip attributes into numbers, paints, outlines and keys. The parsers work on
 * string views that shrink from the front as takeNumber and skip consume them, and whatever does
 * not fit goes to reject, which throws. The results keep promises that the painter builds on: a
 * path has at least one form, all its forms share the same steps, and radial radii are not zero.
 */
#include "host/display/clip/ClipSyntax.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <map>
#include <utility>

#include <fmt/format.h>

namespace host::clip {
namespace {

constexpr std::string_view spaces = " \t\r\n";
constexpr std::string_view gaps = " \t\r\n,";
/// Keeps coordinates well inside the rasterizer's fixed-point range.
constexpr double largestNumber = 100'000;

[[noreturn]] void reject(std::string_view text, std::string_view expected) {
    throw ClipError(fmt::format("expected {}, found \"{:.40}\"", expected, text));
}

// If nothing else is left, find_first_not_of gives npos, and the minimum turns that into emptying
// the text.
void skip(std::string_view& text, std::string_view characters) {
    text.remove_prefix(std::min(text.find_first_not_of(characters), text.size()));
}

// Cuts at the first separator only. A missing separator and one at the very end both give an empty
// second half, so callers treat "a" and "a:" alike.
std::pair<std::string_view, std::string_view> cut(std::string_view text, char separator) {
    const auto at = text.find(separator);
    if (at == std::string_view::npos) return {text, {}};
    return {text.substr(0, at), text.substr(at + 1)};
}

// Takes one number off the front, with the gaps on both sides, so a loop that runs until the text
// is empty also ends after trailing blanks. Numbers need no gap where the next character cannot
// continue them: "1-2" gives 1, then -2.
double takeNumber(std::string_view& text) {
    skip(text, gaps);
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars accepts "inf" and "nan" as well; the negated comparison turns both away.
    if (error != std::errc() || !(std::abs(value) <= largestNumber)) reject(text, "a number up to 100000");
    text.remove_prefix(end - text.data());
    skip(text, gaps);
    return value;
}

Color parseColor(std::string_view text) {
    const auto [hex, alpha] = cut(text, '/');
    unsigned rgb = 0;
    const char* end = hex.data() + hex.size();
    // The length of 7 and the check that parsing reached the end together demand exactly six hex
    // digits. "#ff8000/0.5" becomes red 1, green 128/255, blue 0, alpha 0.5.
    if (hex.size() != 7 || hex[0] != '#' || std::from_chars(hex.data() + 1, end, rgb, 16).ptr != end) {
        reject(text, "a colour like #rrggbb");
    }
    const auto channel = [&](int shift) { return ((rgb >> shift) & 0xFF) / 255.0; };
    return {channel(16), channel(8), channel(0), alpha.empty() ? 1 : parseNumber(alpha)};
}

Easing parseEasing(std::string_view name) {
    // Smooth is what a key gets when it names no easing; the word itself is not accepted.
    static const std::map<std::string_view, Easing> easings{{"", Easing::smooth},   {"linear", Easing::linear},
                                                            {"in", Easing::in},     {"out", Easing::out},
                                                            {"back", Easing::back}, {"hold", Easing::hold}};
    const auto found = easings.find(name);
    if (found == easings.end()) reject(name, "linear, in, out, back or hold");
    return found->second;
}

class PathReader {
public:
    explicit PathReader(std::string_view text) : _text(text) {}

    Outline read() && {
        // Starting with a move also ensures that there is a last step and a last point for the
        // later commands to look back on.
        if (!_text.starts_with('M') && !_text.starts_with('m')) reject(_text, "a path that starts with M");
        while (!_text.empty()) {
            if (std::isalpha(static_cast<unsigned char>(_text.front())) != 0) {
                _command = _text.front();
                _text.remove_prefix(1);
            } else if (_command == 'Z' || _command == 'z') {
                // Other commands repeat when numbers follow without a letter. Z takes no numbers,
                // so repeating it would never use up the text.
                reject(_text, "a path command");
            }
            readSegment();
            skip(_text, gaps);
        }
        return std::move(_outline);
    }

private:
    using Step = Outline::Step;

    void readSegment() {
        const bool relative = _command >= 'a';
        const Point base = relative ? _pen : Point{};
        // Braces evaluate from left to right, so x is read before y. The base was fixed before the
        // segment began, so all points of a relative curve count from the same pen position.
        const auto point = [&] { return base + Point{takeNumber(_text), takeNumber(_text)}; };
        switch (std::toupper(_command)) {
            case 'M':
                add(Step::move, {point()});
                _start = _pen;
                // Further pairs after a move are lines: "M0 0 10 0" is a move and then a line.
                _command = relative ? 'l' : 'L';
                break;
            case 'L': add(Step::line, {point()}); break;
            case 'H': add(Step::line, {{base.x + takeNumber(_text), _pen.y}}); break;
            case 'V': add(Step::line, {{_pen.x, base.y + takeNumber(_text)}}); break;
            case 'C': add(Step::curve, {point(), point(), point()}); break;
            case 'S': add(Step::curve, {mirroredControl(), point(), point()}); break;
            case 'Q': {
                const Point control = point() * (2.0 / 3);
                const Point end = point();
                // Raises the quadratic curve to a cubic one; control is already scaled by 2/3. On
                // one axis, pen 0, control 3 and end 6 give the cubic controls 2 and 4.
                add(Step::curve, {_pen * (1.0 / 3) + control, end * (1.0 / 3) + control, end});
                break;
            }
            case 'Z':
                _outline.steps.push_back(Step::close);
                // A relative command after the close counts from the start of the subpath.
                _pen = _start;
                break;
            default: reject({&_command, 1}, "one of the path commands M L H V C S Q Z");
        }
    }

    // Reflects the last curve's second control point, stored just before its end point, through
    // the pen: pen (10, 0) and control (8, -2) give (12, 2). This must run before add records the
    // new step.
    Point mirroredControl() const {
        if (_outline.steps.back() != Step::curve) return _pen;
        return _pen * 2 - _outline.points[_outline.points.size() - 2];
    }

    void add(Step step, std::initializer_list<Point> points) {
        _outline.steps.push_back(step);
        _outline.points.insert(_outline.points.end(), points);
        _pen = _outline.points.back();
    }

    std::string_view _text;
    char _command = 'M';
    Point _pen, _start;
    Outline _outline;
};

} // namespace

std::vector<std::string_view> split(std::string_view text, std::string_view separators) {
    std::vector<std::string_view> pieces;
    while (!text.empty()) {
        std::string_view piece = text.substr(0, text.find_first_of(separators));
        // Drops the piece and its separator; the last piece has none, hence the minimum.
        text.remove_prefix(std::min(piece.size() + 1, text.size()));
        skip(piece, spaces);
        if (!piece.empty()) pieces.push_back(piece.substr(0, piece.find_last_not_of(spaces) + 1));
    }
    return pieces;
}

double parseNumber(std::string_view text) { return parseNumbers(text, 1, 1).front(); }

// Empty text gives no numbers and fails on the count, while text of blanks alone already fails in
// takeNumber.
std::vector<double> parseNumbers(std::string_view text, std::size_t fewest, std::size_t most) {
    std::vector<double> numbers;
    for (std::string_view rest = text; !rest.empty();) numbers.push_back(takeNumber(rest));
    if (numbers.size() < fewest) reject(text, fmt::format("{} number(s)", fewest));
    if (numbers.size() > most) reject(text, fmt::format("at most {} number(s)", most));
    return numbers;
}

Paint parsePaint(std::string_view text) {
    Paint paint;
    if (!text.ends_with(')')) {
        paint.stops.push_back({0, parseColor(text)});
        return paint;
    }
    const auto [kind, arguments] = cut(text.substr(0, text.size() - 1), '(');
    const auto pieces = split(arguments, ",");
    // Three pieces are the geometry and two colours, which also keeps the divisor of the even
    // offsets below at 1 or more.
    if ((kind != "linear" && kind != "radial") || pieces.size() < 3) {
        reject(text, "a linear or radial gradient of two colours or more");
    }
    paint.kind = kind == "linear" ? Paint::Kind::linear : Paint::Kind::radial;
    const auto geometry = parseNumbers(pieces[0], paint.kind == Paint::Kind::linear ? 4 : 3, 4);
    paint.from = {geometry[0], geometry[1]};
    // For a radial gradient with three numbers, back() is rx again, which makes a circle.
    paint.to = {geometry[2], geometry.back()};
    if (paint.kind == Paint::Kind::radial && std::min(paint.to.x, paint.to.y) < 0.01) reject(text, "radii above 0");

    for (std::size_t i = 1; i < pieces.size(); ++i) {
        const auto [color, offset] = cut(pieces[i], ' ');
        // Colours without an offset are placed by their position in the list: three of them get 0,
        // 0.5 and 1.
        const double even = static_cast<double>(i - 1) / static_cast<double>(pieces.size() - 2);
        paint.stops.push_back({offset.empty() ? even : parseNumber(offset), parseColor(color)});
    }
    return paint;
}

std::vector<Outline> parseForms(std::string_view text) {
    std::vector<Outline> forms;
    for (const std::string_view form : split(text, "|")) {
        forms.push_back(PathReader(form).read());
        // Equal steps mean equally many points, so trace can pair them by index. The letters may
        // differ, since H, V and L all become lines and C, S and Q all become curves.
        if (forms.back().steps != forms.front().steps) reject(form, "the same commands as in the first form");
    }
    if (forms.empty()) reject(text, "a path");
    return forms;
}

// Runs clockwise from the left edge just below the top corner; the close draws the left edge. The
// 16 points are one for the move, three for each of the four curves and one for each of the three
// lines.
Outline roundedRect(const Rect& rect, Point radius) {
    using enum Outline::Step;
    // How far from the corner a quarter circle's control points lie.
    const Point pull = radius * 0.4477;
    const double left = rect.x, top = rect.y, right = rect.right(), bottom = rect.bottom();
    // clang-format off
    return {{move, curve, line, curve, line, curve, line, curve, close},
            {{left, top + radius.y},     {left, top + pull.y},     {left + pull.x, top},     {left + radius.x, top},
             {right - radius.x, top},    {right - pull.x, top},    {right, top + pull.y},    {right, top + radius.y},
             {right, bottom - radius.y}, {right, bottom - pull.y}, {right - pull.x, bottom}, {right - radius.x, bottom},
             {left + radius.x, bottom},  {left + pull.x, bottom},  {left, bottom - pull.y},  {left, bottom - radius.y}}};
    // clang-format on
}

// Each word is cut at its first colon and then at the first slash: "10:0.5/in" is frame 10, value
// 0.5, easing in. Values therefore cannot hold blanks or slashes. Two keys on the same frame are
// rejected too.
std::vector<Key> parseKeys(std::string_view text, const std::function<double(std::string_view)>& parseValue) {
    std::vector<Key> keys;
    for (const std::string_view word : split(text, spaces)) {
        const auto [frame, rest] = cut(word, ':');
        const auto [value, easing] = cut(rest, '/');
        if (value.empty()) reject(word, "a key like frame:value");
        const Key key{parseNumber(frame), parseValue(value), parseEasing(easing)};
        if (!keys.empty() && key.frame <= keys.back().frame) reject(word, "keys in rising frame order");
        keys.push_back(key);
    }
    if (keys.empty()) reject(text, "a key like frame:value");
    return keys;
}

} // namespace host::clip
