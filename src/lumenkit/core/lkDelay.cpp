/*
 * Runs one callback after a wait counted by the host, then releases itself.
 */
#include "lumenkit/core/lkDelay.h"

#include "host/runtime/Host.h"
#include "host/tween/Tweens.h"

namespace lumenkit {

void lkDelay::setup(double amount, Unit unit, MethodKey method, std::function<void()> callback) {
    _method = method;
    _callback = std::move(callback);
    host::Tweens& tweens = host::Host::current().tweens();
    const auto fire = [this] { delayCallback(); };
    // The cast drops fractions of a frame: 2.9 waits 2 frames.
    _delay =
        unit == Unit::frames ? tweens.afterFrames(static_cast<int>(amount), fire) : tweens.afterSeconds(amount, fire);
}

void lkDelay::delayCallback() {
    // The guard keeps a throwing callback from skipping the release.
    host::guarded(_callback);
    release();
}

} // namespace lumenkit
