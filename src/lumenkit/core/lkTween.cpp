/*
 * Refuses a tween whose target or owner is released, and reads back the values and options
 * gathered in TweenVars.
 */
#include "lumenkit/core/lkTween.h"

#include <algorithm>

namespace lumenkit {

std::optional<host::TweenTarget> detail::tweenTarget(const lkCreation& target, const lkCreation& owner) {
    if (target.released() || owner.released()) return std::nullopt;
    return host::TweenTarget(&target, &owner);
}

// Properties are compared by address, so pass the same object that was given to with(). If it was
// given twice, the first value is returned.
std::optional<double> TweenVars::valueOf(const void* property) const {
    const auto found = std::ranges::find(_values, property, &Value::property);
    return found != _values.end() ? std::optional(found->value) : std::nullopt;
}

void TweenVars::applyOptions(lkTween<lkObject>& tween) const {
    for (const auto& apply : _options) apply(tween);
}

} // namespace lumenkit
