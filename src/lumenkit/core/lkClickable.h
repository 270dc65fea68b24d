/*
 * Lets an object hear pointer events by creating a helper and chaining calls, such as
 * setup(target).click().hover(true). Each call opts in to its own events, and what arrives goes to
 * the methods that the creator's class declares for the hooks below.
 */
#pragma once

#include <map>

#include "host/runtime/Input.h"
#include "lumenkit/core/InputTarget.h"
#include "lumenkit/lkObject.h"

namespace lumenkit {

using host::PointerEvent;

class lkClickable;

using PointerHook = Hook<lkClickable&, PointerEvent&>;

namespace hook {
inline constexpr PointerHook onClick{"onClick"};
inline constexpr PointerHook onMouseOver{"onMouseOver"};
inline constexpr PointerHook onMouseOut{"onMouseOut"};
inline constexpr PointerHook onMouseWheel{"onMouseWheel"};
inline constexpr PointerHook onMouseDown{"onMouseDown"};
inline constexpr PointerHook onMouseUp{"onMouseUp"};
inline constexpr PointerHook onMouseMove{"onMouseMove"};
} // namespace hook

/// Turns the pointer events of one display object into hooks on its creator.
class lkClickable final : public lkObject {
public:
    lkClickable& setup(InputTarget target);
    host::DisplayObject* target() const { return _target.get(); }

    /// `onClick`.
    lkClickable& click();
    /// `onMouseOver` and `onMouseOut`.
    lkClickable& hover(bool hand = false);
    /// `onMouseWheel`.
    lkClickable& scroll();
    /// `onMouseDown` and `onMouseUp`.
    lkClickable& raw();
    /// `onMouseMove`.
    lkClickable& move();

private:
    // The first call for an event type settles its priority and hook; later ones change nothing.
    lkClickable& listen(host::PointerEventType type, int priority, const PointerHook& hook);
    void onRelease() override;

    InputTarget _target;
    std::map<host::PointerEventType, host::Connection> _listeners;
    // Set once a hover() asked for the hand, and kept by a later hover(false), so that the release
    // knows to put the arrow back.
    bool _hand = false;
};

} // namespace lumenkit
