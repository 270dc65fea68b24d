#pragma once

#include "host/runtime/Geometry.h"

namespace host {

class DisplayObject;

/// `rollOver` and `rollOut` go to each object that the pointer enters or leaves, counting its children as part of
/// it. All others go to the object under the pointer and bubble up to the stage.
enum class PointerEventType { down, up, move, over, out, rollOver, rollOut, wheel, click };

/// The objects it names live at least until the event has been delivered.
struct PointerEvent {
    PointerEventType type = PointerEventType::move;
    /// In stage pixels.
    Point position;
    DisplayObject* target = nullptr;
    /// The object whose listeners are being called.
    DisplayObject* currentTarget = nullptr;
    bool buttonDown = false;
    /// Lines turned, positive away from the user.
    double wheelDelta = 0;
    bool propagationStopped = false;

    /// The current object's other listeners still run; its ancestors hear nothing.
    void stopPropagation() { propagationStopped = true; }
};

struct TouchEvent {
    int id = 0;
    Point position;
    /// The object under the finger, or the stage.
    DisplayObject* target = nullptr;
};

struct KeyEvent {
    unsigned code = 0;
    bool shift = false;
    bool control = false;
    bool defaultPrevented = false;
    bool stopped = false;

    /// The key will not edit text, nor have its meaning to the system.
    void preventDefault() { defaultPrevented = true; }
    void stopLaterListeners() { stopped = true; }
};

/// Letters and digits have the code of their capital in ASCII.
namespace key {
inline constexpr unsigned backspace = 8;
inline constexpr unsigned tab = 9;
inline constexpr unsigned enter = 13;
inline constexpr unsigned command = 15;
inline constexpr unsigned shift = 16;
inline constexpr unsigned control = 17;
inline constexpr unsigned alt = 18;
inline constexpr unsigned escape = 27;
inline constexpr unsigned space = 32;
inline constexpr unsigned pageUp = 33;
inline constexpr unsigned pageDown = 34;
inline constexpr unsigned end = 35;
inline constexpr unsigned home = 36;
inline constexpr unsigned left = 37;
inline constexpr unsigned up = 38;
inline constexpr unsigned right = 39;
inline constexpr unsigned down = 40;
inline constexpr unsigned del = 46;
inline constexpr unsigned backquote = 192;
/// Where the backquote sits on some national keyboards.
inline constexpr unsigned backquoteAlternate = 223;
inline constexpr unsigned back = 16777238;
} // namespace key

enum class Cursor { arrow, hand, text };

} // namespace host
