#pragma once

#include "lumenkit/core/lkClickable.h"
#include "lumenkit/render/nodes/lkSceneNode.h"

namespace lumenkit {

namespace hook {
inline constexpr Hook<> onScrollerBegin{"onScrollerBegin"};
/// The drag has passed the move pad: it is no tap any more.
inline constexpr Hook<> onScrollerLock{"onScrollerLock"};
/// The pointer was released, and the glide begins.
inline constexpr Hook<> onScrollerEnd{"onScrollerEnd"};
inline constexpr Hook<> onScrollerThrowEnd{"onScrollerThrowEnd"};
} // namespace hook

/// Drags, wheels and throws one number of its creator, which runs from 0 at the start of the content down to
/// minus the overlap at its end. One scroller at a time can hold the drag.
class lkScroller final : public lkObject {
public:
    static void declare(Type<lkScroller>& type);

    /// `setup(*this, prop::of<&C::scrollY, &C::setScrollY>, _rows, 50)`. Once the pointer has moved `movePad` pixels,
    /// the node's children get no input until it is released.
    lkScroller& setup(std::derived_from<lkCreation> auto& creator, const auto& property, lkSceneNode& node,
                      double movePad = 0) {
        _scrolled = static_cast<lkCreation*>(&creator);
        _property = property.on(creator);
        return listenOn(node, movePad);
    }
    /// Presses and the wheel on that node scroll as well.
    lkScroller& useBackground(InputTarget node);
    /// Call after every layout.
    void updateFrame(double contentHeight, double frameHeight) { _range = std::max(0.0, contentHeight - frameHeight); }

    /// The value never leaves its bounds.
    lkScroller& disableSpring();
    lkScroller& enableDrag();
    lkScroller& disableDrag();
    /// During a drag, but not the glide after it.
    bool scrolling() const { return _scrolling; }

    /// Brings the content at `y` to the start of the frame, as far as it goes.
    void autoScroll(double y, bool tween = true, double seconds = 1);
    // These only end a glide.
    void up() { stopGlide(); }
    void down() { stopGlide(); }

    /// The change for one line of the wheel.
    double scrollFactor = 2;
    /// Follows the pointer's x, and ignores the wheel.
    bool horizontal = false;

private:
    struct Sample {
        double value = 0;
        double ms = 0;
    };

    void onPreRelease() override;
    lkScroller& listenOn(lkSceneNode& node, double movePad);

    void onMouseDown(const lkClickable& source, const PointerEvent& event);
    void onMouseMove(const lkClickable& source, const PointerEvent& event);
    void onMouseUp();
    void onMouseWheel(const lkClickable& source, const PointerEvent& event);

    double coordinate(const PointerEvent& event) const { return horizontal ? event.position.x : event.position.y; }
    double clamped(double value) const { return std::clamp(value, -_range, 0.0); }
    host::TweenTarget tweenTarget() { return {_scrolled, static_cast<lkCreation*>(this)}; }
    void stopGlide();
    void endDrag();
    void setChildInput(bool enabled);

    const lkCreation* _scrolled = nullptr;
    host::TweenProperty _property;
    Link<lkSceneNode> _node;
    Link<lkClickable> _stage;
    double _range = 0;
    double _movePad = 0;
    double _dragStart = 0;
    double _grip = 0; ///< the pointer's coordinate less the value
    Sample _newer, _older;
    bool _scrolling = false;
    bool _springs = true;
    bool _draggable = true;
};

} // namespace lumenkit
