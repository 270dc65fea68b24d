#pragma once

#include <functional>

#include "host/tween/Tween.h"
#include "lumenkit/core/lkCreation.h"

namespace lumenkit {

/// One pending call. Being a creation of the object that asked for it, it dies with that object.
class lkDelay final : public lkCreation {
public:
    enum class Unit { seconds, frames };

    void setup(double amount, Unit unit, MethodKey method, std::function<void()> callback);

    /// An empty key matches every delay.
    bool matches(const MethodKey& method) const { return method.empty() || method == _method; }
    void pause() { _delay.pause(); }
    void resume() { _delay.resume(); }

private:
    void delayCallback();
    void cancelPending() override { _delay.kill(); }

    MethodKey _method;
    std::function<void()> _callback;
    host::Tween _delay;
};

} // namespace lumenkit
