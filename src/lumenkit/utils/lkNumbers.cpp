/*
 * Turns numbers into English display text, converts angles, measures between points, and finds the
 * most frequent values of a list.
 */
#include "lumenkit/utils/lkNumbers.h"

#include <algorithm>
#include <numbers>

#include <fmt/format.h>

#include "host/runtime/Value.h"
#include "lumenkit/core/Chance.h"

namespace lumenkit::lkNumbers {

std::string formatNumber(double number) {
    if (!std::isfinite(number)) return host::numberText(number);

    // 300 x 1.1 comes out a hair above 330, which is no reason to show 331.
    constexpr double noise = 1e-6;
    // The outer `abs` turns the -0 that `ceil` gives for an input of 0 into 0, which would
    // otherwise print as "-0".
    const double whole = std::abs(std::ceil(std::abs(number) - noise));
    std::string text = fmt::format("{:.0f}", whole);
    // Works from the back: 1234567 becomes 1234,567 and then 1,234,567.
    for (std::size_t end = text.size(); end > 3; end -= 3) text.insert(end - 3, 1, ',');
    return number < 0 && whole > 0 ? "-" + text : text;
}

std::string formatInt(int number) { return formatNumber(number); }

std::string ranking(int rank) {
    // The tens digit decides: 112 has a 1 there and gives "112th", while 21 has a 2 and gives
    // "21st".
    const bool teen = rank / 10 % 10 == 1;
    switch (teen ? 0 : rank % 10) {
        case 1: return fmt::format("{}st", rank);
        case 2: return fmt::format("{}nd", rank);
        case 3: return fmt::format("{}rd", rank);
        default: return fmt::format("{}th", rank);
    }
}

double degreesToRadians(double degrees) { return degrees * std::numbers::pi / 180; }
double radiansToDegrees(double radians) { return radians * 180 / std::numbers::pi; }

double getAngleBetweenPoints(host::Point to, host::Point from) { return std::atan2(to.y - from.y, to.x - from.x); }
double distanceBetweenPoints(host::Point a, host::Point b) { return (a - b).length(); }

int abs(double value) { return host::truncated(std::abs(value)); }

int irand(int high) { return lk::irand(0, high); }
int irand(int low, int high) { return lk::irand(low, high); }

std::vector<int> modeOf(std::vector<int>& list) {
    // Equal values must lie side by side for the runs below.
    std::ranges::sort(list, {}, [](int value) { return std::to_string(value); });
    std::vector<int> modes;
    std::ptrdiff_t longest = 0;
    for (auto run = list.begin(); run != list.end();) {
        const auto end = std::find_if(run, list.end(), [&](int value) { return value != *run; });
        // A longer run discards the earlier modes, and an equally long one joins them: 1, 1, 2, 3,
        // 3 gives 1 and 3. An empty list gives no modes.
        if (end - run > longest) modes.clear();
        longest = std::max(longest, end - run);
        if (end - run == longest) modes.push_back(*run);
        run = end;
    }
    return modes;
}

} // namespace lumenkit::lkNumbers
