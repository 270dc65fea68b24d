/*
 * Shows map pages as children of one large tapestry picture and moves that picture behind a
 * clipped window. A changeMap message adds the new page, saves it as the selected map and starts a
 * flight; the landing releases older pages, frees the level nodes and announces mapChangeComplete.
 * Swipes do not move the camera themselves: they run MapNavigationClickHandler.
 */
#include "game/gui/map/MapController.h"

#include "game/User.h"
#include "game/core/Blob.h"
#include "game/core/Data.h"
#include "game/gui/ScreenLayout.h"
#include "game/gui/Swipe.h"
#include "game/gui/map/MapNavigationClickHandler.h"
#include "game/gui/map/MapWidget.h"
#include "game/gui/map/Messages.h"
#include "lumenkit/plugins/gpu/nodes/lkGpuSpriteNode.h"

namespace game {
namespace {

struct Look {
    std::string_view frame;
    bool frameOnTop;
    Size window;
};

// The looks are static, so the returned reference stays valid after the call.
const Look& look() {
    static constexpr Look cake{"mapBkg", false, {594, 764}};
    static constexpr Look dragon{"map_bkg", true, {556, 680}};
    return isCakeSkin() ? cake : dragon;
}

constexpr double flightSeconds = 1;
/// How far a page turn zooms out on its way.
constexpr double pullBack = 0.85;

constexpr const auto& pivotX = prop::of<&lkGpuSceneNode::pivotX, &lkGpuSceneNode::setPivotX>;
constexpr const auto& pivotY = prop::of<&lkGpuSceneNode::pivotY, &lkGpuSceneNode::setPivotY>;

} // namespace

void MapController::declare(Type<MapController>& type) {
    type.listen(msg::changeMap, &MapController::changeMap);
    type.action(MapNavigationClickHandler::PREV, &MapController::swiped);
    type.action(MapNavigationClickHandler::NEXT, &MapController::swiped);
}

void MapController::onCreate() {
    const Size window = look().window;
    _background = addPicture(*this, look().frame);
    _mapholder = create<lkGpuTransformNode>().attach();
    _mapholder->setClipRect(Rect{0, 0, window.width, window.height});
    _mapimage = create<lkGpuSpriteNode>().usingTextureFromLibrary("mapTapestry").attach(*_mapholder);
    // The background was made first and would otherwise lie beneath the tapestry.
    if (look().frameOnTop) _background->toTop();
    frame().setSize(_background->height(), _background->height());

    _gotoPrevMap = addStageSwipe(*this, lkSwipeAction::SWIPE_RIGHT, MapNavigationClickHandler::PREV);
    _gotoPrevMap->pushScript(&MapNavigationClickHandler::prevMap);
    _gotoNextMap = addStageSwipe(*this, lkSwipeAction::SWIPE_LEFT, MapNavigationClickHandler::NEXT);
    _gotoNextMap->pushScript(&MapNavigationClickHandler::nextMap);

    // Every visit starts from a view of the whole tapestry.
    _originalSize = _mapimage->size();
    _mapimage->setPivot(_originalSize.width / 2, _originalSize.height / 2);
    _mapimage->setPosition(window.width / 2, window.height / 2);
    _mapimage->setScale(frame().height() / _originalSize.height);
    // Comes last because changeMap needs _originalSize and the picture's starting scale.
    changeMap(blob().selectedMap());
}

void MapController::onRefreshLayout() {
    centerIn(_background, frame());
    _mapholder->setPosition(frame().center() - Point{look().window.width, look().window.height} * 0.5);
    // The swipe areas are set in stage terms, so they have to be worked out again whenever the
    // layout moves the window.
    const Rect band = onStage(_mapholder, frame().size());
    _gotoPrevMap->setBounds(band);
    _gotoNextMap->setBounds(band);
}

void MapController::changeMap(std::string_view id) {
    // Stays in force until onMapChangeComplete clears it, so no level is opened from a moving
    // page.
    user().disallowFlag(Globals::ACTION_FLAG_LEVEL_NODE);
    for (const Link<MapWidget>& old : _maps) old->changingFrom();

    MapWidget& page = create<MapWidget>();
    page.setup(id, _mapimage);
    _maps.emplace_back(page);
    blob().setSelectedMap(id);

    // A page without a location lies in the middle: the flight must land, or the arrows would stay locked.
    const Xml location = data().mapLayout(id).child("location");
    // Locations are fractions of the tapestry: x = 0.25 on a width of 2000 gives 500.
    const Point origin{location.number("x", 0.5) * _originalSize.width,
                       location.number("y", 0.5) * _originalSize.height};
    const double rotation = location.number("rotation");
    const double scale = location.number("scaleX") > 0 ? location.number("scaleX") : 1;
    page.gpuTransform().setPosition(origin);
    page.gpuTransform().setRotation(rotation);
    page.gpuTransform().setScale(scale);
    // The camera takes the inverse of the page's transform: a page turned by 30 at scale 0.5 is
    // met with rotation -30 and zoom 2.
    transitionToNewMapPosition(origin, -rotation, 1 / scale);
}

// The picture's position stays at the window's middle, so moving the pivot is what brings another
// point of the tapestry there. Tweens of an unfinished flight are cleared first, or two flights
// would pull at the same properties.
void MapController::transitionToNewMapPosition(Point pivot, double rotation, double zoom) {
    _mapimage->clearTweens();
    tween(_mapimage, flightSeconds)
        .to(pivotX, pivot.x)
        .to(pivotY, pivot.y)
        .to(prop::rotation, rotation)
        .ease(Ease::quadInOut)
        .onComplete(&MapController::onMapChangeComplete);

    // The first flight starts from the whole view and goes straight in, with no pull back.
    if (std::exchange(_first, false)) {
        tween(_mapimage, flightSeconds).to(prop::scale, zoom).ease(Ease::quadInOut);
        return;
    }
    // Half the time goes to zooming out, the rest to onMapChangeYoYo. From scale 1 to zoom 2 the
    // turning point is 0.85 * 1 = 0.85, below both ends.
    tween(_mapimage, flightSeconds / 2)
        .to(prop::scale, pullBack * std::min(_mapimage->scaleX(), zoom))
        .ease(Ease::quadInOut)
        .onComplete(&MapController::onMapChangeYoYo, zoom);
}

void MapController::onMapChangeYoYo(double zoom) {
    tween(_mapimage, flightSeconds / 2).to(prop::scale, zoom).ease(Ease::quadInOut);
}

void MapController::onMapChangeComplete() {
    // A flight cut short by another leaves its page behind, so there may be more than one to drop.
    // The newest is at the back and stays.
    while (_maps.size() > 1) {
        _maps.front().release();
        _maps.erase(_maps.begin());
    }
    user().clearFlag(Globals::ACTION_FLAG_LEVEL_NODE);
    shout(msg::mapChangeComplete);
}

void MapController::swiped() { playEffect("navigationArrow"); }

} // namespace game
