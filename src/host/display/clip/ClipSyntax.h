#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "host/display/clip/ClipData.h"

/// The small languages inside a clip file's attributes. Every parser throws ClipError on bad text.
namespace host::clip {

/// The trimmed, non-empty pieces between any of the separators.
std::vector<std::string_view> split(std::string_view text, std::string_view separators);

double parseNumber(std::string_view text);
/// Between `fewest` and `most` numbers, apart by spaces or commas.
std::vector<double> parseNumbers(std::string_view text, std::size_t fewest, std::size_t most);

/// "#rrggbb", "#rrggbb/alpha", "linear(x1 y1 x2 y2, colour [offset], ...)" or "radial(x y rx [ry], ...)".
Paint parsePaint(std::string_view text);

/// SVG path data without arcs; forms to morph through are set apart by "|".
std::vector<Outline> parseForms(std::string_view text);
Outline roundedRect(const Rect& rect, Point radius);

/// "frame:value[/easing] ...", in rising frame order.
std::vector<Key> parseKeys(std::string_view text, const std::function<double(std::string_view)>& parseValue);

} // namespace host::clip
