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

FXPool& fx() { return lk::globals().get<FXPool>("fx"); }

} // namespace game
