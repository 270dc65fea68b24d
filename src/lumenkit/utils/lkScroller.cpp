/*
 * Scrolls content by dragging, by wheel or by call, through a single property that each of them
 * sets or tweens. A press on a background starts a drag, moves over the stage carry it on, and the
 * release throws the content at its recent speed. An app-wide lock goes to the first scroller
 * dragged beyond its pad, and other scrollers stop following the pointer while it is held.
 * Whatever takes over the property calls `stopGlide` first, so that no older tween keeps writing
 * to it.
 */
#include "lumenkit/utils/lkScroller.h"

#include <numeric>

#include "host/display/Container.h"
#include "host/runtime/Host.h"
#include "host/runtime/Stage.h"
#include "host/tween/Tweens.h"

namespace lumenkit {
namespace {

constexpr double sampleIntervalMs = 50;

Link<lkScroller>& dragLock() { return perApp<Link<lkScroller>>(); }

} // namespace

void lkScroller::declare(Type<lkScroller>& type) {
    type.on(hook::onMouseDown, &lkScroller::onMouseDown);
    type.on(hook::onMouseMove, &lkScroller::onMouseMove);
    type.on(hook::onMouseUp, &lkScroller::onMouseUp);
    type.on(hook::onMouseWheel, &lkScroller::onMouseWheel);
}

lkScroller& lkScroller::listenOn(lkSceneNode& node, double movePad) {
    _node = node;
    _movePad = movePad;
    // Listening on the stage lets a drag go on when the pointer leaves the node; `onMouseDown`
    // ignores presses from this source.
    _stage = create<lkClickable>().setup(lk::stage()).raw().move();
    return useBackground(node);
}

lkScroller& lkScroller::useBackground(InputTarget node) {
    create<lkClickable>().setup(std::move(node)).raw().hover(true).scroll();
    return *this;
}

lkScroller& lkScroller::disableSpring() {
    _springs = false;
    return *this;
}

lkScroller& lkScroller::enableDrag() {
    _draggable = true;
    return *this;
}

lkScroller& lkScroller::disableDrag() {
    _draggable = false;
    return *this;
}

void lkScroller::autoScroll(double y, bool tween, double seconds) {
    if (_range == 0 || released()) return;
    stopGlide();
    if (tween) {
        // The offset counts into the content, so the property takes its negative: 120 asks for
        // -120, within the limits.
        host::Host::current().tweens().tween(tweenTarget(), seconds).to(_property, clamped(-y)).ease(Ease::quintInOut);
    } else {
        _property.set(clamped(-y));
    }
}

void lkScroller::onMouseDown(const lkClickable& source, const PointerEvent& event) {
    if (_stage == &source || !_draggable || _scrolling || (_range == 0 && !_springs)) return;
    _scrolling = true;
    stopGlide();
    _newer = _older = {_property.get(), lk::elapsedMs()};
    _dragStart = coordinate(event);
    // The distance between pointer and content stays fixed while dragging, so the content does not
    // jump to the pointer.
    _grip = _dragStart - _newer.value;
    setChildInput(true);
    tellCreator(hook::onScrollerBegin);
}

void lkScroller::onMouseMove(const lkClickable& /*source*/, const PointerEvent& event) {
    if (!_scrolling) return;
    if (dragLock() && dragLock() != this) return setChildInput(false);

    const double pointer = coordinate(event);
    const double wanted = pointer - _grip;
    // Past either end the list resists.
    const double value = wanted == clamped(wanted) ? wanted : std::midpoint(_property.get(), wanted);
    _grip = pointer - value;
    _property.set(_springs ? value : clamped(value));

    const double now = lk::elapsedMs();
    // `_older` trails behind the pointer, so the speed at release reflects the latest movement and
    // not the whole drag.
    if (now - _older.ms > sampleIntervalMs) _older = std::exchange(_newer, {_property.get(), now});

    if (std::abs(pointer - _dragStart) > _movePad && !dragLock()) {
        tellCreator(hook::onScrollerLock);
        dragLock() = *this;
        // From here on the drag no longer reaches what lies inside the content.
        setChildInput(false);
    }
}

void lkScroller::onMouseUp() {
    if (!_scrolling) return;
    // Has to come before the throw, since it kills the tweens of this property.
    endDrag();
    const double seconds = (lk::elapsedMs() - _older.ms) / 1000;
    // A movement of 30 within 60 ms gives 500 per second; with no time passed the speed is 0.
    const host::Throw glide{.velocity = seconds > 0 ? (_property.get() - _older.value) / seconds : 0,
                            .min = -_range,
                            .overshootSeconds = _springs ? 1.0 : 0.0};
    host::Host::current().tweens().fling(tweenTarget(), _property, glide).onComplete([this] {
        tellCreator(hook::onScrollerThrowEnd);
    });
    tellCreator(hook::onScrollerEnd);
}

void lkScroller::onMouseWheel(const lkClickable& /*source*/, const PointerEvent& event) {
    if (horizontal || _range == 0) return;
    stopGlide();
    _property.set(clamped(_property.get() + event.wheelDelta * scrollFactor));
}

// A scroller released in mid-drag must give up the lock and let its content take input again.
void lkScroller::onPreRelease() { endDrag(); }

void lkScroller::endDrag() {
    _scrolling = false;
    // Another scroller's lock stays untouched.
    if (dragLock() == this) dragLock() = nullptr;
    stopGlide();
    setChildInput(true);
}

void lkScroller::stopGlide() { host::Host::current().tweens().killTweensOf(_scrolled, _property.id); }

void lkScroller::setChildInput(bool enabled) {
    auto* container = _node ? dynamic_cast<host::Container*>(_node->content().get()) : nullptr;
    if (container) container->setPointerChildren(enabled);
}

} // namespace lumenkit
