#pragma once

#include <functional>

#include "host/runtime/Signal.h"
#include "lumenkit/core/Link.h"
#include "lumenkit/core/Method.h"

namespace lumenkit {

/// The frame loop: render callbacks every frame; update and late-update callbacks every second frame.
class lkTime {
public:
    /// The length of a window over which the frame rate is measured, in milliseconds.
    static constexpr double UPDATE_INTERVAL = 15000;

    static void start();
    static void reset();
    static bool paused();
    static void setPaused(bool paused);

    // The callback runs for as long as the connection is kept.
    static host::Connection addRenderUpdate(std::function<void()> callback);
    static host::Connection addUpdate(std::function<void()> callback);
    static host::Connection addLateUpdate(std::function<void()> callback);

    // A method of a framework object runs until the same object and method remove it, or the object is released.
    // Added twice, it runs twice; removing what is not in the list does nothing.
    static void addRenderUpdate(auto& owner, MemberFunction auto method) { add(List::render, owner, method); }
    static void removeRenderUpdate(auto& owner, MemberFunction auto method) { remove(List::render, owner, method); }
    static void addUpdate(auto& owner, MemberFunction auto method) { add(List::update, owner, method); }
    static void removeUpdate(auto& owner, MemberFunction auto method) { remove(List::update, owner, method); }
    static void addLateUpdate(auto& owner, MemberFunction auto method) { add(List::lateUpdate, owner, method); }
    static void removeLateUpdate(auto& owner, MemberFunction auto method) { remove(List::lateUpdate, owner, method); }
    /// Its release does this.
    static void removeAllOf(Life owner);

    /// Milliseconds between the last two update ticks; a long gap counts as two frames.
    static double deltaT();
    static double deltaTS() { return deltaT() * 0.001; }
    /// Milliseconds between the last two frames; a long gap counts as one frame.
    static double renderDeltaT();
    static double renderDeltaTS() { return renderDeltaT() * 0.001; }
    static double realDeltaT();
    /// Milliseconds since the last update tick began.
    static double instantDeltaT();
    static double instantRealDeltaT() { return realDeltaT() + instantDeltaT(); }

    static long currentFrame();
    /// Over the last window; 0 before the first has closed.
    static double fps();

private:
    enum class List { render, update, lateUpdate };

    template <class Owner, MemberFunction Method>
    static void add(List list, Owner& owner, Method method) {
        static_assert(std::is_base_of_v<ClassOf<Method>, Owner> && MemberTraits<Method>::arity == 0);
        const Link<Owner> link(owner);
        add(list, owner.life(), method, [link, method] {
            if (Owner* live = link.get()) (static_cast<ClassOf<Method>&>(*live).*method)();
        });
    }
    static void remove(List list, const auto& owner, MethodKey method) { remove(list, owner.life(), method); }
    static void add(List list, Life owner, MethodKey method, std::function<void()> callback);
    static void remove(List list, Life owner, MethodKey method);
};

} // namespace lumenkit
