/*
 * Computes where a part stands on a frame: `Part::poseAt` starts from the rest pose and applies,
 * in order, the value of each track whose span holds the frame. Since `show` replaces, the last
 * such track decides it.
 */
#include "host/display/clip/ClipData.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace host::clip {
namespace {

double eased(Easing easing, double t) {
    constexpr double overshoot = 1.7;
    switch (easing) {
        case Easing::smooth: return (1 - std::cos(t * std::numbers::pi)) / 2;
        case Easing::linear: return t;
        case Easing::in: return t * t;
        case Easing::out: return t * (2 - t);
        case Easing::back: return 1 + (t - 1) * (t - 1) * ((overshoot + 1) * (t - 1) + overshoot);
        case Easing::hold: break;
    }
    // Hold stays on the earlier key's value until the next key is reached.
    return 0;
}

} // namespace

void Pose::apply(Property property, double value) {
    double& own = (*this)[property];
    switch (property) {
        case Property::scaleX:
        case Property::scaleY:
        case Property::alpha: own *= value; break;
        case Property::show: own = value; break;
        default: own += value;
    }
}

Matrix Pose::matrix(Point pivot) const {
    const Pose& pose = *this;
    return Matrix::translation(-pivot.x, -pivot.y)
        .then(Matrix::scaling(pose[Property::scaleX], pose[Property::scaleY]))
        .then(Matrix::rotation(pose[Property::rotate] * std::numbers::pi / 180))
        .then(Matrix::translation(pivot.x + pose[Property::x], pivot.y + pose[Property::y]));
}

double Track::valueAt(double frame) const {
    double time = (frame - origin) * rate;
    // Flooring also brings times before the origin into the loop: with loop 10, -3 becomes -3 + 10
    // = 7.
    if (loop > 0) time -= loop * std::floor(time / loop);

    // Needs keys in frame order. `next` is strictly later than `time`, so the division below never
    // sees two keys on one frame.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::frame);
    if (next == keys.begin()) return next->value;
    const Key& last = *std::prev(next);
    // `show` holds child indices, which cannot be blended.
    if (next == keys.end() || property == Property::show) return last.value;
    return std::lerp(last.value, next->value, eased(next->easing, (time - last.frame) / (next->frame - last.frame)));
}

Pose Part::poseAt(double frame) const {
    Pose pose = rest;
    for (const Track& track : tracks) {
        if (track.span.contains(frame)) pose.apply(track.property, track.valueAt(frame));
    }
    return pose;
}

} // namespace host::clip
