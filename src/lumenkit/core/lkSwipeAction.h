#pragma once

#include "lumenkit/core/lkPointerAction.h"

namespace lumenkit {

/// Performs on a quick stroke in one direction that starts on its target.
class lkSwipeAction final : public lkPointerAction {
public:
    static constexpr std::string_view SWIPE_UP = "swipe_up";
    static constexpr std::string_view SWIPE_RIGHT = "swipe_right";
    static constexpr std::string_view SWIPE_DOWN = "swipe_down";
    static constexpr std::string_view SWIPE_LEFT = "swipe_left";

    static void declare(Type<lkSwipeAction>& type);
    static bool dirCheck(std::string_view direction);

    /// The stroke must start within `bounds`, in stage pixels. A bad direction releases the action and answers null.
    lkSwipeAction* setup(InputTarget target, std::string_view direction = SWIPE_RIGHT, std::optional<Rect> bounds = {});
    void setBounds(std::optional<Rect> bounds) { _stageBounds = bounds; }

    // Until creation measures them in the screen's dots per inch.
    double maxSwipeTime = 800; ///< milliseconds
    double minSwipeDist = 50;
    /// How far the stroke may stray across its direction.
    double leeway = 150;
    /// When off, the bounds count only across the direction.
    bool strictBounds = true;

private:
    void onCreate() override;
    void onRelease() override;
    Record recycledFields() const override;
    void onMouseDown(const lkClickable& source, const PointerEvent& event);
    void onMouseMove(const lkClickable& source, const PointerEvent& event);
    void onMouseUp(const lkClickable& source, const PointerEvent& event);

    bool horizontal() const { return _direction == SWIPE_LEFT || _direction == SWIPE_RIGHT; }
    bool mayStartAt(Point point) const;
    double distanceTo(Point point) const;

    std::string _direction;
    std::optional<Rect> _stageBounds;
    Link<lkClickable> _global;
    Point _start;
    Point _last;
    double _startTime = 0;
    bool _couldBeSwipe = false;
};

} // namespace lumenkit
