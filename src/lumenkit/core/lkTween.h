#pragma once

#include "host/tween/Timeline.h"
#include "lumenkit/core/Callback.h"
#include "lumenkit/core/Property.h"

namespace lumenkit {

using host::Ease;
using host::repeatForever;

/// Describes a tween of a `T`, one chained call at a time. The tween runs whether or not this handle is kept, and
/// dies with its target or its owner. The ease is `Ease::quadOut` unless set.
template <class T>
class lkTween {
public:
    lkTween(host::Tween tween, T& target, lkCreation& owner)
        : _tween(std::move(tween)), _target(target), _owner(owner) {}

    lkTween& to(const auto& property, double value) {
        return each(property, [&](auto bound) { _tween.to(std::move(bound), value); });
    }
    lkTween& by(const auto& property, double change) {
        return each(property, [&](auto bound) { _tween.by(std::move(bound), change); });
    }
    /// Jumps to the value now, and tweens back to the present one.
    lkTween& from(const auto& property, double value) {
        return each(property, [&](auto bound) { _tween.from(std::move(bound), value); });
    }
    lkTween& fromTo(const auto& property, double start, double end) {
        return each(property, [&](auto bound) { _tween.fromTo(std::move(bound), start, end); });
    }
    /// Along a smooth curve through the values.
    lkTween& through(const auto& property, const std::vector<double>& values) {
        return each(property, [&](auto bound) { _tween.through(std::move(bound), values); });
    }
    /// Moves x and y along a smooth curve through the points, at an even pace.
    lkTween& along(const std::vector<host::Point>& points) {
        return chain(_tween.along(prop::x.on(_target), prop::y.on(_target), points));
    }
    /// The same, keeping `heading` at the direction of travel, in radians.
    lkTween& along(const std::vector<host::Point>& points, const auto& heading) {
        return chain(_tween.along(prop::x.on(_target), prop::y.on(_target), points, heading.on(_target)));
    }

    lkTween& ease(Ease ease) { return chain(_tween.ease(ease)); }
    lkTween& delay(double seconds) { return chain(_tween.delay(seconds)); }
    lkTween& repeat(int times) { return chain(_tween.repeat(times)); }
    lkTween& repeatDelay(double seconds) { return chain(_tween.repeatDelay(seconds)); }
    lkTween& yoyo() { return chain(_tween.yoyo()); }

    // Each takes a method of the owner with its arguments, or a function.
    lkTween& onStart(auto&&... call) { return chain(_tween.onStart(callback(call...))); }
    lkTween& onUpdate(auto&&... call) { return chain(_tween.onUpdate(callback(call...))); }
    lkTween& onRepeat(auto&&... call) { return chain(_tween.onRepeat(callback(call...))); }
    lkTween& onComplete(auto&&... call) { return chain(_tween.onComplete(callback(call...))); }

    /// For keeping, to pause or kill the tween later.
    operator host::Tween() const { return _tween; }

private:
    lkTween& chain(const host::Tween&) { return *this; }

    lkTween& each(const auto& property, auto apply) {
        apply(property.on(_target));
        return *this;
    }
    lkTween& each(const BothScales&, auto apply) { return each(prop::scaleX, apply).each(prop::scaleY, apply); }

    static std::function<void()> callback(std::function<void()> function) { return function; }
    std::function<void()> callback(MemberFunction auto method, auto&... args) {
        return bindMethod(_owner, method, args...);
    }

    host::Tween _tween;
    T& _target;
    lkCreation& _owner;
};

class lkObject;
class lkWidget;

namespace detail {

template <class Member>
struct MemberClass;
template <class Class, class Member>
struct MemberClass<Member Class::*> {
    using type = Class;
};

/// A class's own number names its class; a number that any target may have is read on a widget.
template <class Get>
struct OwnNumberOf {
    template <class Widget>
    using in = Widget;
};
template <auto getter>
struct OwnNumberOf<Getter<getter>> {
    template <class>
    using in = typename MemberClass<decltype(getter)>::type;
};

template <class Get, class Set, class Widget = lkWidget>
host::TweenProperty bindOwn(const void* property, lkObject& object) {
    using Owner = typename OwnNumberOf<Get>::template in<Widget>;
    return static_cast<const Property<Get, Set>*>(property)->on(dynamic_cast<Owner&>(object));
}

} // namespace detail

/// The numbers of an object that a tween takes to or from given values, with the tween's options:
/// `{prop::transformY, 0}`, or `TweenVars(prop::x, 10).with(prop::y, 20).ease(Ease::linear)`.
class TweenVars {
public:
    struct Value {
        const void* property;
        host::TweenProperty (*bind)(const void* property, lkObject& object);
        double value;
    };

    // Any number will do as a value, whole ones too.
    template <class Get, class Set>
    TweenVars(const Property<Get, Set>& property, std::convertible_to<double> auto value) {
        with(property, value);
    }
    template <class Get, class Set>
    TweenVars& with(const Property<Get, Set>& property, std::convertible_to<double> auto value) {
        _values.push_back({&property, &detail::bindOwn<Get, Set>, static_cast<double>(value)});
        return *this;
    }

    TweenVars& ease(Ease ease) {
        return option([=](auto& tween) { tween.ease(ease); });
    }
    TweenVars& delay(double seconds) {
        return option([=](auto& tween) { tween.delay(seconds); });
    }
    TweenVars& repeat(int times) {
        return option([=](auto& tween) { tween.repeat(times); });
    }
    TweenVars& repeatDelay(double seconds) {
        return option([=](auto& tween) { tween.repeatDelay(seconds); });
    }
    TweenVars& yoyo() {
        return option([](auto& tween) { tween.yoyo(); });
    }
    // Each takes a method of the object with its arguments, or a function.
    TweenVars& onStart(auto&&... call) {
        return option([... call = detail::kept(call)](auto& tween) mutable { tween.onStart(call...); });
    }
    TweenVars& onUpdate(auto&&... call) {
        return option([... call = detail::kept(call)](auto& tween) mutable { tween.onUpdate(call...); });
    }
    TweenVars& onRepeat(auto&&... call) {
        return option([... call = detail::kept(call)](auto& tween) mutable { tween.onRepeat(call...); });
    }
    TweenVars& onComplete(auto&&... call) {
        return option([... call = detail::kept(call)](auto& tween) mutable { tween.onComplete(call...); });
    }

    const std::vector<Value>& values() const { return _values; }
    /// The value given for that property, if any.
    std::optional<double> valueOf(const void* property) const;
    void applyOptions(lkTween<lkObject>& tween) const;

private:
    TweenVars& option(std::function<void(lkTween<lkObject>&)> apply) {
        _options.push_back(std::move(apply));
        return *this;
    }

    std::vector<Value> _values;
    std::vector<std::function<void(lkTween<lkObject>&)>> _options;
};

namespace detail {

/// None when either has been released: nothing would end that tween any more.
std::optional<host::TweenTarget> tweenTarget(const lkCreation& target, const lkCreation& owner);

template <class T>
std::optional<host::TweenTarget> tweenTarget(const std::shared_ptr<T>& target, const lkCreation& owner) {
    return owner.released() ? std::nullopt : std::optional(host::TweenTarget(target, &owner));
}

/// The object behind a link or a shared pointer, or the object itself.
template <class Target>
auto& dereferenced(Target& target) {
    if constexpr (std::is_base_of_v<lkCreation, Target>) {
        return target;
    } else {
        return *target;
    }
}

} // namespace detail

/// Tweens that share one playhead; it dies with its owner. Targets are given as to `lkObject::tween`.
class lkTimeline : public host::Timeline {
public:
    lkTimeline() = default;
    lkTimeline(host::Timeline timeline, lkCreation& owner) : Timeline(std::move(timeline)), _owner(&owner) {}

    /// A tween that begins at `time`.
    auto at(double time, auto&& target, double seconds) {
        const auto id = detail::tweenTarget(target, *_owner);
        return lkTween(id ? Timeline::at(time, *id, seconds) : host::Tween(), detail::dereferenced(target), *_owner);
    }
    /// A tween that begins `gap` after the present end.
    auto append(auto&& target, double seconds, double gap = 0) { return at(duration() + gap, target, seconds); }

    using Timeline::onComplete;
    lkTimeline& onComplete(MemberFunction auto method, auto&&... args) {
        Timeline::onComplete(bindMethod(*_owner, method, args...));
        return *this;
    }

private:
    lkCreation* _owner = nullptr;
};

} // namespace lumenkit
