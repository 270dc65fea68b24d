#pragma once

namespace host {

// clang-format off
enum class Ease {
    linear,
    quadIn, quadOut, quadInOut,
    cubicIn, cubicOut, cubicInOut,
    quartIn, quartOut, quartInOut,
    quintIn, quintOut, quintInOut,
    expoIn, expoOut, expoInOut,
    backIn, backOut, backInOut,
    bounceIn, bounceOut, bounceInOut,
};
// clang-format on

/// How far along a tween is after `progress` of its time. Exactly 0 at 0 and 1 at 1.
double eased(Ease ease, double progress);

} // namespace host
