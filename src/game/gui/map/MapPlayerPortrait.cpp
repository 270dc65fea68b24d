/*
 * Shows a profile picture as a small badge on the widget that creates it.
 */
#include "game/gui/map/MapPlayerPortrait.h"

#include "game/gui/social/ProfilePicture.h"

namespace game {

namespace {
// Drawn at this width and shown at this scale.
constexpr double badgeWidth = 100;
// 100 wide at 0.4 gives the 40 of the frame's width.
constexpr double badgeScale = 0.4;
} // namespace

void MapPlayerPortrait::onCreate() {
    _portrait = create<ProfilePicture>();
    frame().setSize(40, 60.8);
}

MapPlayerPortrait& MapPlayerPortrait::setup(std::string_view, double, std::string_view facebookID) {
    _facebookID = facebookID;
    _portrait->setup(facebookID, badgeWidth);
    refreshLayout();
    return *this;
}

void MapPlayerPortrait::onRefreshLayout() {
    setTransformScale(badgeScale);
    // The creator must be a widget. On a level node of 100 by 138 the badge goes to (60, 77.2).
    const Size node = creatorAs<lkWidget>()->frame().size();
    setTransformPosition(node.width - 40, node.height - 60.8);
}

} // namespace game
