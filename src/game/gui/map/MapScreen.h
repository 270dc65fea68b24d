/*
 * Declares the screen that holds the map's rows, which are kept as plain widgets because only
 * their layout matters here.
 */
#pragma once

#include "game/Game.h"
#include "lumenkit/lkScreen.h"

namespace game {

/// Where the player chooses a level.
class MapScreen final : public lkScreen, public IListener {
public:
    static void declare(Type<MapScreen>& type);

private:
    void onCreate() override;
    void onChangeTo() override;
    void onRefreshLayout() override;

    void shedMemory();
    void registerLevelCommand();
    std::string gotoLevelCheat(lkAction& action);

    Link<lkWidget> _header, _subheader, _map, _nav;
    // Empty in the cake skin.
    Link<lkSceneNode> _back;
};

} // namespace game
