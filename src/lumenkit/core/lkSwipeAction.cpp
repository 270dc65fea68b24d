/*
 * Judges whether a press, drag and release make a swipe in the chosen direction. A press on the
 * trigger records the start and creates a second clickable on the stage, which follows the pointer
 * beyond the target. Moves can only disqualify the stroke. The release reported by the stage
 * clickable checks straightness, time and distance, and then performs the action or logs why it
 * failed.
 */
#include "lumenkit/core/lkSwipeAction.h"

#include <fmt/format.h>

#include "host/runtime/Stage.h"
#include "lumenkit/render/lkScene.h"

namespace lumenkit {

void lkSwipeAction::declare(Type<lkSwipeAction>& type) {
    type.on(hook::onMouseDown, &lkSwipeAction::onMouseDown);
    type.on(hook::onMouseMove, &lkSwipeAction::onMouseMove);
    type.on(hook::onMouseUp, &lkSwipeAction::onMouseUp);
}

bool lkSwipeAction::dirCheck(std::string_view direction) {
    return direction == SWIPE_UP || direction == SWIPE_RIGHT || direction == SWIPE_DOWN || direction == SWIPE_LEFT;
}

void lkSwipeAction::onCreate() {
    maxSwipeTime = 800;
    // Both distances scale with the screen: a dpi of 160 gives a minimum of 48 and a leeway of 40.
    minSwipeDist = 0.3 * lk::scene().dpi();
    leeway = 0.25 * lk::scene().dpi();
    strictBounds = true;
}

void lkSwipeAction::onRelease() {
    minSwipeDist = 50;
    leeway = 150;
    _last = {};
}

Record lkSwipeAction::recycledFields() const {
    Record fields = lkPointerAction::recycledFields();
    fields["minSwipeDist"] = minSwipeDist;
    fields["leeway"] = leeway;
    return fields;
}

lkSwipeAction* lkSwipeAction::setup(InputTarget target, std::string_view direction, std::optional<Rect> bounds) {
    if (!dirCheck(direction)) {
        logError("Invalid Swipe Direction.", direction);
        release();
        return nullptr;
    }
    _direction = direction;
    _stageBounds = bounds;
    makeTrigger(std::move(target)).raw();
    return this;
}

bool lkSwipeAction::mayStartAt(Point point) const {
    if (!_stageBounds) return true;
    const Rect& bounds = *_stageBounds;
    if (strictBounds) return bounds.contains(point);
    // For a horizontal swipe with bounds from y 100 to 200, a start at y 150 is accepted whatever
    // its x.
    return horizontal() ? point.y >= bounds.y && point.y <= bounds.bottom()
                        : point.x >= bounds.x && point.x <= bounds.right();
}

// Positive means travel in the wanted direction. Going from x 300 to x 180 measures 120 for a left
// swipe but -120 for a right one, which cannot exceed a positive minimum.
double lkSwipeAction::distanceTo(Point point) const {
    const double forwards = horizontal() ? point.x - _start.x : point.y - _start.y;
    return _direction == SWIPE_RIGHT || _direction == SWIPE_DOWN ? forwards : -forwards;
}

void lkSwipeAction::onMouseDown(const lkClickable& source, const PointerEvent& event) {
    if (_trigger != &source || !mayStartAt(event.position)) return;
    _start = _last = event.position;
    _startTime = lk::elapsedMs();
    _couldBeSwipe = true;
    // Drops the listener of an earlier press that saw no release, so that one listener follows the
    // present stroke.
    _global.release();
    _global = create<lkClickable>().setup(lk::stage()).raw().move();
}

void lkSwipeAction::onMouseMove(const lkClickable&, const PointerEvent& event) {
    const Point moved = event.position - _start;
    // Straying once rules the stroke out even if the pointer returns to its line; the next
    // accepted press sets the flag again.
    if (std::abs(horizontal() ? moved.y : moved.x) > leeway) _couldBeSwipe = false;
    _last = event.position;
}

void lkSwipeAction::onMouseUp(const lkClickable& source, const PointerEvent& event) {
    // The trigger's own release is ignored, so a stroke is judged once, by the stage clickable.
    if (_global != &source) return;
    const double time = lk::elapsedMs() - _startTime;
    const double distance = distanceTo(event.position);
    const bool straight = std::exchange(_couldBeSwipe, false);
    // Both limits are strict: a stroke that takes exactly maxSwipeTime or covers exactly
    // minSwipeDist fails.
    const bool quick = time < maxSwipeTime;
    const bool far = distance > minSwipeDist;
    _global.release();

    if (straight && quick && far) return performOn(source, event);
    vlog("Why Swipe Failed:", "dir:", _direction, "couldswipe:", straight, ", time: (", quick, time, maxSwipeTime,
         "), dist: (", far, fmt::format("{:.1f}", distance), minSwipeDist, ")");
}

} // namespace lumenkit
