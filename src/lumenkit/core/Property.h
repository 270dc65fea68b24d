#pragma once

#include "host/tween/Tween.h"

namespace lumenkit {

/// A number that tweens can read and write on any target that has it. It is known by its address, so it is always a
/// named constant.
template <class Get, class Set>
struct Property {
    constexpr Property(Get, Set) {}
    Property(const Property&) = delete;

    template <class Target>
    host::TweenProperty on(Target& target) const {
        return {this, [&target]() -> double { return Get()(target); },
                [&target](double value) { Set()(target, value); }};
    }
};

namespace detail {
template <auto getter>
struct Getter {
    double operator()(auto& target) const { return std::invoke(getter, target); }
};
template <auto setter>
struct Setter {
    void operator()(auto& target, double value) const {
        if constexpr (std::is_member_object_pointer_v<decltype(setter)>) {
            target.*setter = value;
        } else {
            (target.*setter)(value);
        }
    }
};
} // namespace detail

/// Stands for `scaleX` and `scaleY` together, and competes with tweens of either.
struct BothScales {};

namespace prop {

// clang-format off
inline constexpr Property x{[](auto& t) { return t.x(); }, [](auto& t, double v) { t.setX(v); }};
inline constexpr Property y{[](auto& t) { return t.y(); }, [](auto& t, double v) { t.setY(v); }};
inline constexpr Property scaleX{[](auto& t) { return t.scaleX(); }, [](auto& t, double v) { t.setScaleX(v); }};
inline constexpr Property scaleY{[](auto& t) { return t.scaleY(); }, [](auto& t, double v) { t.setScaleY(v); }};
inline constexpr Property rotation{[](auto& t) { return t.rotation(); }, [](auto& t, double v) { t.setRotation(v); }};
inline constexpr Property alpha{[](auto& t) { return t.alpha(); }, [](auto& t, double v) { t.setAlpha(v); }};
inline constexpr Property width{[](auto& t) { return t.width(); }, [](auto& t, double v) { t.setWidth(v); }};
inline constexpr Property height{[](auto& t) { return t.height(); }, [](auto& t, double v) { t.setHeight(v); }};
inline constexpr Property volume{[](auto& t) { return t.volume(); }, [](auto& t, double v) { t.setVolume(v); }};
inline constexpr BothScales scale;

// These move both containers of a widget.
inline constexpr Property transformX{[](auto& t) { return t.transformX(); }, [](auto& t, double v) { t.setTransformX(v); }};
inline constexpr Property transformY{[](auto& t) { return t.transformY(); }, [](auto& t, double v) { t.setTransformY(v); }};
inline constexpr Property transformScale{[](auto& t) { return t.transformScale(); },
                                         [](auto& t, double v) { t.setTransformScale(v); }};
// clang-format on

/// A class's own number: `prop::of<&Bar::progress, &Bar::setProgress>`, or `prop::of<&Bar::_speed>` for a field.
template <auto getter, auto setter = getter>
inline constexpr Property of{detail::Getter<getter>(), detail::Setter<setter>()};

} // namespace prop
} // namespace lumenkit
