#pragma once

#include "game/Game.h"

namespace game {

/// Greys out a part of the actor that created it, above all that the actor shows so far, until "tileHideGreyout".
/// The next "tileShowGreyout" replaces it.
class Dimmer final : public lkActor, public IListener {
public:
    static void declare(Type<Dimmer>& type);

    Dimmer& cover(const Rect& area);
};

} // namespace game
