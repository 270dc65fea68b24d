/*
 * Fills one page of the map with its level nodes, badges and a moving decoration. setup must come
 * before anything else: it attaches the page to the tapestry, makes the clouds or the dragon's
 * shadow hidden, and starts the state that creates the contents. The decoration appears at
 * mapChangeComplete and fades when MapController calls changingFrom. Friends' badges are rebuilt
 * whenever new friend data is announced.
 */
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

// Marks friends' badges only, so that they can be released without touching the player's own.
constexpr std::string_view friendTag = "friend_portraits";

} // namespace

void MapWidget::declare(Type<MapWidget>& type) {
    type.listen(msg::mapChangeComplete, &MapWidget::mapChangeComplete);
    type.listen(msg::floxFriendsRefreshed, &MapWidget::floxFriendsRefreshed);
    type.state("normal").onStart(&MapWidget::normal_onStart);
    type.state("comingsoon").onStart(&MapWidget::comingsoon_onStart);
}

void MapWidget::setup(std::string_view mapID, const lkSceneNode& tapestry) {
    gpuTransform().attach(tapestry);
    _mapID = mapID;
    if (isCakeSkin()) {
        _clouds = create<MainCakeClouds>();
        // The clouds take their places in the sky as they are made.
        spread(_clouds, 1.2, 1.2);
        _clouds->setup(15, 50, 0.7);
        _clouds->hide();
    } else {
        _flyingShadow = create<FlyingShadow>();
        _flyingShadow->hide();
    }
    // The state reads _mapID, so the id is set before. The layout comes after, because it places
    // the nodes that the state creates.
    start(mapID == Data::COMING_SOON ? "comingsoon" : "normal");
    refreshLayout();
}

void MapWidget::onRefreshLayout() {
    transform().setPosition(frame().center());
    // Clouds pass beneath the levels, the dragon over them.
    if (_clouds) spread(_clouds, 1.2, 1.2);
    if (_flyingShadow) {
        _flyingShadow->gpuTransform().toTop();
        spread(_flyingShadow, 1.8, 1.2);
    }
    // The "comingsoon" page has no nodes to place.
    if (isStarted("normal")) normal_onRefreshLayout();
}

// Centres the decoration on the page's origin and lets it reach past the edges. A frame 1000 wide
// at 1.8 gives 1800, so the shadow starts and ends 400 units outside on either side.
void MapWidget::spread(lkWidget& decoration, double across, double down) {
    decoration.frame().setSize(across * frame().width(), down * frame().height());
    centerAt(decoration, 0, 0);
}

void MapWidget::comingsoon_onStart() { addPicture(*this, "txtComingSoon").center(); }

void MapWidget::normal_onStart() {
    const std::string nextLevel = blob().nextLevel();
    // The order of creation matters: _levels keeps it, and the layout matches places to nodes by
    // index.
    for (const Xml& level : data().map(_mapID).children("level")) {
        LevelNodeWidget& node = create<LevelNodeWidget>().setup(level);
        node.tag("level_node_widget");
        _levels.emplace_back(node);

        // What follows is for the player's next level alone, which pulses and carries the player's
        // badge.
        if (node.levelID() != nextLevel) continue;
        node.bounce();
        if (user().isFacebookAuthenticated()) {
            _playerPortrait = node.create<MapPlayerPortrait>().setup("ME", 100000, floxSession().player().facebookID());
        }
    }
    refreshFriendPortraits();
}

// Places go to the levels by their order, not by id; a level without one stays at the page's origin.
void MapWidget::normal_onRefreshLayout() {
    const std::vector<Xml> places = data().mapLayout(_mapID).child("levels").children("level");
    for (std::size_t i = 0; i < places.size(); ++i) {
        // With 3 places and 2 nodes the third place is ignored; the check keeps the index within
        // _levels.
        if (i == _levels.size()) {
            if (VERBOSE()) logWarning("Too many level nodes in layout.");
            break;
        }
        _levels[i]->setTransformPosition(places[i].number("x"), places[i].number("y"));
    }
}

void MapWidget::floxFriendsRefreshed() {
    refreshFriendPortraits();
    refreshLayout();
}

void MapWidget::refreshFriendPortraits() {
    if (!user().isFacebookAuthenticated()) return;
    // Old badges go first, or each refresh would pile another set onto the nodes.
    releaseTags(friendTag);
    for (const Link<LevelNodeWidget>& node : _levels) {
        const std::vector<FriendRecord> friends = friendsScore().getFriendsWithNextLevel(node->levelID());
        // At most one friend's badge is made per node, and none where no friend has that level
        // next.
        if (friends.empty()) continue;
        MapPlayerPortrait& badge = node->create<MapPlayerPortrait>();
        badge.tag(friendTag);
        badge.setup("1st", friends.front()->highScore(node->levelID()).value_or(0), lk::pick(friends)->facebookID());
    }
}

void MapWidget::mapChangeComplete() {
    // Just one of the two decorations exists, depending on the skin, hence the tests.
    if (_clouds) _clouds->fadeIn();
    if (_flyingShadow) _flyingShadow->startFlight();
}

// Called when another page is about to replace this one; the page itself lives on until the flight
// lands.
void MapWidget::changingFrom() {
    if (_clouds) _clouds->fadeOut();
    if (_flyingShadow) _flyingShadow->fadeOut();
}

} // namespace game
