#include "host/tween/Ease.h"

#include <array>
#include <cmath>

namespace host {
namespace {

template <int Exponent>
double power(double t) {
    return std::pow(t, Exponent);
}

double expo(double t) { return (std::exp2(10 * t) - 1) / 1023; }

double back(double t) {
    constexpr double pull = 1.70158; // overshoots by a tenth
    return t * t * ((pull + 1) * t - pull);
}

/// A dropped ball run backwards: three hops, each twice as long as the last, then the long rise.
double bounce(double t) {
    const double time = t * 2.75;
    double start = 0;
    for (const double length : {0.25, 0.5, 1.0}) {
        if (time < start + length) return (time - start) * (start + length - time);
        start += length;
    }
    return (time - start) * (start + 2 - time);
}

/// In the order of the enumeration, which lists in, out and in-out for each.
constexpr std::array easeIns{power<2>, power<3>, power<4>, power<5>, expo, back, bounce};

} // namespace

double eased(Ease ease, double progress) {
    if (progress <= 0) return 0;
    if (progress >= 1) return 1;
    if (ease == Ease::linear) return progress;

    const auto index = static_cast<std::size_t>(ease) - 1;
    const auto in = easeIns.at(index / 3);
    switch (index % 3) {
        case 0: return in(progress);
        case 1: return 1 - in(1 - progress);
        default: return progress < 0.5 ? in(2 * progress) / 2 : 1 - in(2 - 2 * progress) / 2;
    }
}

} // namespace host
