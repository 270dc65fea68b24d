/*
 * Draws the win rates of both players as an SVG line chart. plot() joins the pieces in painting
 * order, since later SVG elements cover earlier ones: background, map bands, grid lines, then the
 * curves. Both axes go through x() and y(), which count on a list that is not empty and whose
 * levels ascend without gaps.
 */
#include <algorithm>

#include <fmt/format.h>

#include "tune/Report.h"

namespace tune {
namespace {

constexpr double width = 960;
constexpr double height = 360;
constexpr double left = 52;
// The plotting area spans 52 to 944 across and 48 to 328 down; the margins around it hold the
// labels and the key.
constexpr double right = width - 16;
constexpr double top = 48;
constexpr double bottom = height - 32;
constexpr int levelsPerMap = 8;

class Chart {
public:
    // Keeps a view and no copy, so the figures must outlive the chart.
    explicit Chart(std::span<const LevelFigures> levels) : _levels(levels) {}

    /// A band for each map, labelled with its levels.
    std::string maps() const {
        std::string svg;
        // Bands end at multiples of eight, cut to the levels present: levels 5 to 20 give 5–8,
        // 9–16 and 17–20.
        for (int first = _levels.front().level, last = 0; first <= _levels.back().level; first = last + 1) {
            const int map = (first - 1) / levelsPerMap;
            last = std::min((map + 1) * levelsPerMap, _levels.back().level);
            // x() gives the middle of a level's slot, so the band starts half a level earlier.
            svg += fmt::format("<rect x='{:.1f}' y='{}' width='{:.1f}' height='{}' fill='{}'/>\n", x(first - 0.5), top,
                               x(last + 1) - x(first), bottom - top, map % 2 ? "#f3ecdf" : "#fbf7ef");
            svg += label(x((first + last) / 2.0), bottom + 20, "middle", fmt::format("{}–{}", first, last));
        }
        return svg;
    }

    static std::string scale() {
        std::string svg;
        for (int percent = 0; percent <= 100; percent += 20) {
            const double at = y(percent / 100.0);
            svg += fmt::format("<path d='M{} {:.1f}H{}' stroke='#ddd3c0'/>\n", left, at, right);
            svg += label(left - 8, at + 4, "end", fmt::format("{}%", percent));
        }
        return svg + label(left, 26, "start", "Games won without powerups, by level");
    }

    // The member pointer picks whose form is drawn; keyX places that player's dot and name in the
    // key above the chart.
    std::string curve(Form LevelFigures::*player, std::string_view name, std::string_view color, double keyX) const {
        std::string points, dots;
        for (const LevelFigures& level : _levels) {
            const double rate = (level.*player).winRate;
            points += fmt::format("{:.1f},{:.1f} ", x(level.level), y(rate));
            dots += fmt::format("<circle cx='{:.1f}' cy='{:.1f}' r='2.5'/>", x(level.level), y(rate));
        }
        return fmt::format(
                   "<polyline points='{0}' fill='none' stroke='{1}' stroke-width='2'/>\n"
                   "<g fill='{1}'>{2}<circle cx='{3}' cy='22' r='5'/></g>\n",
                   points, color, dots, keyX) +
               label(keyX + 10, 26, "start", name);
    }

private:
    static std::string label(double x, double y, std::string_view anchor, std::string_view text) {
        return fmt::format("<text x='{:.1f}' y='{:.1f}' text-anchor='{}'>{}</text>\n", x, y, anchor, text);
    }

    // Each level gets an equal slot and sits in its middle: with eight levels a slot is 111.5 wide
    // and the first lands at 107.75.
    double x(double level) const {
        return left + (right - left) * (level - _levels.front().level + 0.5) / static_cast<double>(_levels.size());
    }

    // SVG counts y downwards, so a rate of 1 lies at 48, 0.5 at 188 and 0 at 328.
    static double y(double rate) { return bottom - (bottom - top) * rate; }

    std::span<const LevelFigures> _levels;
};

} // namespace

std::string plot(std::span<const LevelFigures> levels) {
    const Chart chart(levels);
    return fmt::format(
        "<svg xmlns='http://www.w3.org/2000/svg' width='{0}' height='{1}' viewBox='0 0 {0} {1}' "
        "font-family='sans-serif' font-size='13' fill='#3b3228'>\n"
        "<rect width='{0}' height='{1}' fill='#fff'/>\n{2}{3}{4}{5}</svg>\n",
        width, height, chart.maps(), Chart::scale(),
        chart.curve(&LevelFigures::skilled, "skilled player", "#2f6fb0", right - 230),
        chart.curve(&LevelFigures::casual, "casual player", "#d9622b", right - 105));
}

} // namespace tune
