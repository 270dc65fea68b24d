/*
 * Counts the fingers in each tap on the target, appends the count to a string of recent taps, and
 * tells the creator when that string equals the code.
 */
#include "lumenkit/core/lkTouchable.h"

#include "host/runtime/Stage.h"

namespace lumenkit {
namespace {
constexpr std::size_t longestCode = 5;
}

lkTouchable& lkTouchable::setup(InputTarget target) {
    _target = std::move(target);
    return *this;
}

lkTouchable& lkTouchable::tapCode(std::string_view code) {
    _code = code;
    _begin = lk::stage().touchBegin.connect([this](const host::TouchEvent& touch) {
        if (concerns(touch)) ++_touchCount;
    });
    _end = lk::stage().touchEnd.connect([this](const host::TouchEvent& touch) {
        if (concerns(touch)) onTouchEnd();
    });
    return *this;
}

bool lkTouchable::concerns(const host::TouchEvent& touch) const {
    return target() && touch.target && target()->contains(*touch.target);
}

void lkTouchable::onTouchEnd() {
    // The first finger to lift ends the tap and takes the whole count. With three fingers down it
    // yields 3, and the other two lifts find 0 and are ignored.
    const int fingers = std::exchange(_touchCount, 0);
    if (fingers == 0) return;
    _tapped += fingers <= 9 ? static_cast<char>('0' + fingers) : '+';
    // Keeps only as many taps as the code has digits: for code 123, taps 4, 1, 2, 3 leave "123",
    // which matches.
    if (_tapped.size() > _code.size()) _tapped.erase(0, 1);
    if (!_code.empty() && _code.size() <= longestCode && _tapped == _code) tellCreator(hook::onTapCode, *this);
}

void lkTouchable::onRelease() {
    _begin = {};
    _end = {};
    _code.clear();
    _target = {};
}

} // namespace lumenkit
