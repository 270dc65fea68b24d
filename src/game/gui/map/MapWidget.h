#pragma once

#include "game/gui/Layout.h"

namespace game {

class FlyingShadow;
class LevelNodeWidget;
class MainCakeClouds;
class MapPlayerPortrait;

/// One page of the map: its levels, the friends who stand at them, and something drifting over it.
class MapWidget final : public lkWidget, public IListener {
public:
    static void declare(Type<MapWidget>& type);

    /// The page is drawn on the tapestry, and so moves with the camera.
    void setup(std::string_view mapID, const lkSceneNode& tapestry);
    /// The camera is leaving.
    void changingFrom();

private:
    void onRefreshLayout() override;
    void mapChangeComplete();
    void floxFriendsRefreshed();

    void normal_onStart();
    void normal_onRefreshLayout();
    void comingsoon_onStart();
    void refreshFriendPortraits();
    /// Sizes a decoration in shares of the page, and centres it on the page.
    void spread(lkWidget& decoration, double across, double down);

    std::string _mapID;
    std::vector<Link<LevelNodeWidget>> _levels;
    Link<MainCakeClouds> _clouds;
    Link<FlyingShadow> _flyingShadow;
    Link<MapPlayerPortrait> _playerPortrait;
};

} // namespace game
