/*
 * Assembles the strip above the board for the current skin and keeps its parts in place. onCreate
 * makes either the cake's or the dragon's set, and the links of the other set stay empty, so code
 * shared by both skins has to test them. onRefreshLayout then picks the matching layout. The
 * victory banner comes later, on the screen's own node, and is placed again at each layout once it
 * exists.
 */
#include "game/gui/game/GameDisplay.h"

#include "game/core/Skin.h"
#include "game/gui/Layout.h"
#include "game/gui/game/GameAvatarDragon.h"
#include "game/gui/game/ScreenSpan.h"
#include "game/gui/game/display/VictoryBanner.h"
#include "game/gui/game/display/cake/DisplayBGCake.h"
#include "game/gui/game/display/cake/GameDisplayGoalsCake.h"
#include "game/gui/game/display/dragon/DisplayBGDragon.h"
#include "game/gui/game/display/dragon/GameDisplayGoalsDragon.h"

namespace game {
namespace {

constexpr Size stripSize{Skin::DESIGN_WIDTH, 308};
/// Where the goblins' feet are, in the cave's units.
constexpr double walkwayLine = 232;

} // namespace

GameDisplay& gameDisplay() { return lk::globals().get<GameDisplay>("gamedisplay"); }

double dungeonSpeed() { return dungeonSpeed(nullptr); }
double dungeonSpeed(const GameDisplay* display) {
    // The published display is looked up only when the pointer is null. A scrollScale of 2 doubles
    // the drift, and 0 halts it.
    return Globals::dungeonScrollPixelsPerSecond * (display ? *display : gameDisplay()).scrollScale;
}

void GameDisplay::declare(Type<GameDisplay>& type) { type.listen(msg::victoryAchieved, &GameDisplay::victoryAchieved); }

void GameDisplay::onCreate() {
    // Published before the children are created, so that gameDisplay() already finds this strip
    // while they set themselves up.
    makeGlobal("gamedisplay", *this);
    frame().setSize(stripSize);
    if (isCakeSkin()) {
        _backgroundCake = create<DisplayBGCake>();
        _objectives = create<GameDisplayGoalsCake>();
    } else {
        _backgroundDragon = create<DisplayBGDragon>();
        _objectives = create<GameDisplayGoalsDragon>();
        _avatar = create<GameAvatarDragon>();
    }
}

void GameDisplay::onRefreshLayout() {
    isCakeSkin() ? layoutShop() : layoutCave();
    if (_victoryBanner) layoutBanner();
}

void GameDisplay::layoutCave() {
    const double avatarHeight = _avatar->frame().height();
    // The dragon is taller than the strip: with a height of 512 its top lies at 308 - 460.8 =
    // -152.8, and its lowest tenth hangs below the strip. A little of its left side is pushed past
    // the screen's edge.
    _avatar->setTransformPosition(screenSpan(*this).x - 0.15 * _avatar->frame().width(),
                                  stripSize.height - 0.9 * avatarHeight);

    const double scale = stripSize.height / DisplayBGDragon::artHeight;
    _backgroundDragon->setTransformScale(scale);
    centerAcross(_backgroundDragon, frame(), 0);
    _objectives->setTransformScale(scale);
    // The walkway line is in the cave's units, so the backdrop's scale turns it into the strip's.
    // Subtracting the goals' height then puts their feet on it.
    _objectives->setTransformPosition(stripSize.width - widthOf(_objectives) - 2 * Skin::TINY_PAD(),
                                      walkwayLine * scale - heightOf(_objectives));
}

void GameDisplay::layoutShop() {
    centerAt(_objectives, Skin::recursivePHI_big(stripSize.width), Skin::recursivePHI_small(stripSize.height) + 12);
}

/// The banner hangs in the screen, above all else, so these are the screen's units.
void GameDisplay::layoutBanner() {
    // The banner is not a child of the strip's node and inherits nothing from it, so the strip's
    // scale and position are applied by hand.
    _victoryBanner->setTransformScale(transformScale());
    _victoryBanner->setTransformPosition(rightOf(*this) - widthOf(_victoryBanner),
                                         transformY() + (heightOf(*this) - heightOf(_victoryBanner)) / 2);
}

void GameDisplay::victoryAchieved(bool bonus) {
    // The link must be set before refreshLayout, since onRefreshLayout skips a banner that is not
    // there. It is laid out before it appears.
    _victoryBanner = create<VictoryBanner>();
    _victoryBanner->gpuTransform().attach(screen()->gpuTransform());
    if (_avatar) _avatar->gpuTransform().toTop();
    refreshLayout();
    if (bonus) _victoryBanner->setupFever();
    _victoryBanner->appear();
}

} // namespace game
