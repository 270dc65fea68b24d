#pragma once

#include "game/Game.h"
#include "lumenkit/lkScreen.h"

namespace game {

/// The title screen: the loading text, then the intro, then the menu.
class MainScreen final : public lkScreen {
public:
    static void declare(Type<MainScreen>& type);

private:
    void onCreate() override;
};

} // namespace game
