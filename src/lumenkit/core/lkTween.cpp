#include "lumenkit/core/lkTween.h"

namespace lumenkit {

std::optional<host::TweenTarget> detail::tweenTarget(const lkCreation& target, const lkCreation& owner) {
    if (target.released() || owner.released()) return std::nullopt;
    return host::TweenTarget(&target, &owner);
}

} // namespace lumenkit
