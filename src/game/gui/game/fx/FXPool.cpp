/*
 * Recycles effects by their exact type. A finished effect detaches itself and joins its type's
 * reserve, where getEffect looks before it makes a new one. Queued makers run over later frames,
 * at most four at a time.
 */
#include "game/gui/game/fx/FXPool.h"

namespace game {

void FXEffect::attach(const lkSceneNode& gpuParent, const lkSceneNode& classicParent) {
    attach(gpuParent);
    transform().attach(classicParent);
}

void FXEffect::reset() {
    _playing = true;
    setTransformPosition(0, 0);
    setTransformScale(1);
    gpuTransform().setAlpha(1);
    transform().disableInput();
}

void FXEffect::finish() {
    // Without this check, a second call in one play would put the effect in the reserve twice, and
    // two users could get the same one.
    if (!std::exchange(_playing, false)) return;
    gpuTransform().detach();
    transform().detach();
    if (auto* pool = creatorAs<FXPool>()) pool->kill(*this);
}

FXEffect* FXPool::takeReserve(const std::type_info& type) {
    auto& reserve = _reserves[type];
    if (reserve.empty()) return nullptr;
    FXEffect* effect = reserve.back();
    reserve.pop_back();
    return effect;
}

void FXPool::reserveSoon(std::function<void()> make) {
    // A queue that already holds something has its next run scheduled.
    if (_toReserve.empty()) delayF(1, &FXPool::reserveSome);
    _toReserve.push_back(std::move(make));
}

void FXPool::reserveSome() {
    constexpr int perFrame = 4;
    for (int made = 0; made < perFrame && !_toReserve.empty(); ++made) {
        // Taken off the queue before it runs, so a maker may itself queue another.
        const std::function<void()> make = std::move(_toReserve.front());
        _toReserve.pop_front();
        make();
    }
    if (!_toReserve.empty()) delayF(1, &FXPool::reserveSome);
}

FXPool& fx() { return lk::globals().get<FXPool>("fx"); }

} // namespace game
