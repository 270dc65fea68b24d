#include "game/gui/map/MapWidget.h"

#include "game/User.h"
#include "game/core/Blob.h"
#include "game/core/Data.h"
#include "game/core/FacebookFriendsScore.h"
#include "game/gui/main/MainCakeClouds.h"
#include "game/gui/map/FlyingShadow.h"
#include "game/gui/map/LevelNodeWidget.h"
#include "game/gui/map/MapPlayerPortrait.h"
#include "game/gui/map/Messages.h"
#include "lumenkit/plugins/flox/lkFloxSession.h"
#include "lumenkit/plugins/gpu/nodes/lkGpuSpriteNode.h"

namespace game {
namespace {

constexpr std::string_view friendTag = "friend_portraits";

} // namespace

void MapWidget::declare(Type<MapWidget>& type) {
    type.listen(msg::mapChangeComplete, &MapWidget::mapChangeComplete);
    type.listen(msg::floxFriendsRefreshed, &MapWidget::refreshFriendPortraits);
}

void MapWidget::setup(std::string_view mapID, const lkSceneNode& tapestry) {
    gpuTransform().attach(tapestry);

    // Clouds pass beneath the levels, the dragon over them.
    if (isCakeSkin()) {
        _clouds = create<MainCakeClouds>();
        spread(_clouds, 1.2, 1.2);
        _clouds->setup(15, 50, 0.7);
        _clouds->hide();
    }
    if (mapID == Data::COMING_SOON) {
        addPicture(*this, "txtComingSoon").center();
    } else {
        addLevels(mapID);
    }
    if (isDragonSkin()) {
        _flyingShadow = create<FlyingShadow>();
        spread(_flyingShadow, 1.8, 1.2);
        _flyingShadow->hide();
    }
    refreshLayout();
}

void MapWidget::onRefreshLayout() { transform().setPosition(frame().center()); }

void MapWidget::spread(lkWidget& decoration, double across, double down) {
    decoration.frame().setSize(across * frame().width(), down * frame().height());
    centerAt(decoration, 0, 0);
}

void MapWidget::addLevels(std::string_view mapID) {
    const std::vector<Xml> places = data().mapLayout(mapID).child("levels").children("level");
    const std::string nextLevel = blob().nextLevel();

    for (const Xml& level : data().map(mapID).children("level")) {
        LevelNodeWidget& node = create<LevelNodeWidget>().setup(level);
        node.tag("level_node_widget");
        // Places go to the levels by their order, not by id.
        const Xml place = _levels.size() < places.size() ? places[_levels.size()] : Xml();
        node.setTransformPosition(place.number("x"), place.number("y"));
        _levels.emplace_back(node);

        if (node.levelID() != nextLevel) continue;
        node.bounce();
        if (user().isFacebookAuthenticated()) {
            _playerPortrait = node.create<MapPlayerPortrait>().setup("ME", 100000, floxSession().player().facebookID());
        }
    }
    if (places.size() > _levels.size() && VERBOSE()) logWarning("Too many level nodes in layout.");
    refreshFriendPortraits();
}

void MapWidget::refreshFriendPortraits() {
    if (!user().isFacebookAuthenticated()) return;
    releaseTags(friendTag);
    for (const Link<LevelNodeWidget>& node : _levels) {
        const std::vector<FriendRecord> friends = friendsScore().getFriendsWithNextLevel(node->levelID());
        if (friends.empty()) continue;
        MapPlayerPortrait& badge = node->create<MapPlayerPortrait>();
        badge.tag(friendTag);
        badge.setup("1st", friends.front()->highScore(node->levelID()).value_or(0), lk::pick(friends)->facebookID());
    }
}

void MapWidget::mapChangeComplete() {
    if (_clouds) _clouds->fadeIn();
    if (_flyingShadow) _flyingShadow->startFlight();
}

void MapWidget::changingFrom() {
    if (_clouds) _clouds->fadeOut();
    if (_flyingShadow) _flyingShadow->fadeOut();
}

} // namespace game
