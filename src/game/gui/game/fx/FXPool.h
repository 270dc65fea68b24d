#pragma once

#include <deque>
#include <functional>
#include <typeindex>

#include "game/Game.h"

namespace game {

/// An effect that plays once and then returns to the pool that made it. Place it after its `play`.
class FXEffect : public lkWidget {
public:
    void attach(const lkSceneNode& gpuParent) { gpuTransform().attach(gpuParent); }
    void attach(const lkSceneNode& gpuParent, const lkSceneNode& classicParent);

protected:
    /// The start of every `play`: back to the origin, at full size and opacity.
    void reset();
    /// Takes the effect off the screen and hands it back, once for each play.
    void finish();

private:
    bool _playing = false;
};

/// Owns the play screen's effects, and hands them out again and again. Published as "fx".
class FXPool final : public lkObject {
public:
    /// The one that came back last, or a new one.
    template <std::derived_from<FXEffect> Effect>
    Effect& getEffect() {
        FXEffect* idle = takeReserve(typeid(Effect));
        return idle ? static_cast<Effect&>(*idle) : create<Effect>();
    }
    void kill(FXEffect& effect) { _reserves[typeid(effect)].push_back(&effect); }
    /// Makes effects for the reserves over the next frames, a few a frame: a large board's share took a whole one.
    void reserveSoon(std::function<void()> make);

private:
    void onCreate() override { makeGlobal("fx", *this); }
    FXEffect* takeReserve(const std::type_info& type);
    void reserveSome();

    std::map<std::type_index, std::vector<FXEffect*>> _reserves;
    std::deque<std::function<void()>> _toReserve;
};

FXPool& fx();

} // namespace game
