#pragma once

#include "game/gui/Layout.h"

namespace game {

/// The click of a button that has no pressed art. It sounds at the press, if the action would be allowed.
class PressSound final : public lkObject {
public:
    static void declare(Type<PressSound>& type);

    void setup(const lkSceneNode& hitbox, lkClickAction& action);

private:
    void onMouseDown();

    Link<lkClickAction> _action;
};

} // namespace game
