/*
 * Holds one board cell's type and keeps its pictures and input in line with it. Pointer events go
 * from the hit area through takesInput to the game logic, which gets the tile itself. The pictures
 * and the hit area hang on two board layers, so animations move the pictures while the hit area
 * stays in the cell. A new type goes through setTileType, which has GridTileScript redraw the
 * tile; explode alone writes the type directly. Every explosion ends in refreshAfterBroken, which
 * makes the pictures ready for the next type.
 */
#include "game/gui/game/GridTile.h"

#include "game/User.h"
#include "game/core/GameLogic.h"
#include "game/core/Skin.h"
#include "game/gui/game/Board.h"
#include "game/gui/game/Dimmer.h"
#include "game/gui/game/GameGrid.h"
#include "game/gui/game/GridTileScript.h"

namespace game {
namespace {
constexpr double side = Skin::GAME_TILE_SPACING;
constexpr Point middle{side / 2, side / 2};
} // namespace

void GridTile::declare(Type<GridTile>& type) {
    type.on(hook::onMouseDown, &GridTile::onMouseDown);
    type.on(hook::onMouseOver, &GridTile::onMouseOver);
    type.listen(msg::clearTouches, &GridTile::clearTouches);
    type.listen(msg::tileTutorialMode, &GridTile::tileTutorialMode);
    type.listen(msg::tutorialOverrideClear, &GridTile::tutorialOverrideClear);
    type.listen(msg::tileShowGreyout, &GridTile::tileShowGreyout);
}

void GridTile::onCreate() {
    frame().setSize(side, side);
    call<GridTileScript>().initAnimations(*this);
    _timeline = timeline();
    _timeline.onComplete(&GridTile::refreshAfterBroken);

    _tileBackground->smooth().attach();
    _tileIcon->smooth().attach();
    _tileClick->drawRect(side, side, 0, 0).attach(*_clickTransform);
    // The pictures go on one layer and the hit area on another, so toTop in the explosions
    // reorders pictures without touching the hit areas.
    gpuTransform().attach(board().tilet());
    _clickTransform->attach(board().inputt());
    addDown();
    addOver();
    _tileMouseTest->setup(_tileClick).flag(Globals::ACTION_FLAG_TILE);
}

void GridTile::onGridSetup(int, int) {
    call<GridTileScript>().setup(*this);
    refreshLayout();
}

// Cell (2, 3) lies at (2 * side, 3 * side).
Point GridTile::home() const { return {cell->x() * side, cell->y() * side}; }

void GridTile::onRefreshLayout() {
    for (lkGpuAnimatedSpriteNode* picture : {_tileBackground.get(), _tileIcon.get()}) {
        picture->center().setPosition(middle);
    }
    // Zero while the frame keeps the size set in onCreate; in a larger frame it would centre the
    // hit area.
    _tileClick->setPosition((frame().width() - side) / 2, (frame().height() - side) / 2);
    gpuTransform().setPosition(home());
    _clickTransform->setPosition(home());
}

void GridTile::addDown() {
    // The link doubles as a guard, so calling this again while the listener lives adds no second
    // one.
    if (!_downClickable) _downClickable = mouse(_tileClick).raw();
}

void GridTile::addOver() {
    if (!_overClickable) _overClickable = mouse(_tileClick).hover(true);
}

// The check looks at the present type, not the new one: any tile can become a hole, but a hole
// ignores what comes after, tutorial choices and powerups included.
void GridTile::setTileType(int tileType) {
    if (isHole()) {
        vlog("blank, not effected by your puny powerups", cell->x(), cell->y());
        return;
    }
    _tileType = tileType;
    call<GridTileScript>().refresh(*this);
}

void GridTile::blankify() {
    setTileType(Globals::TILE_EMPTY);
    // Lasts for the level because tutorialOverride and tutorialOverrideClear both pass over holes.
    _tileMouseTest->disallow();
}

bool GridTile::isAdjacent(const GridTile& other) const {
    // The steps across and down must add up to 1: (2, 3) and (2, 4) are adjacent, while the
    // diagonal (3, 4) gives 2 and the tile itself 0.
    return std::abs(cell->x() - other.cell->x()) + std::abs(cell->y() - other.cell->y()) == 1;
}

// A tile that a tutorial has opened by its own rule must still stay out of the way of a popup.
bool GridTile::takesInput() const { return user().defaultPermission() && _tileMouseTest->allowed(); }

void GridTile::onMouseDown() {
    if (takesInput()) user().gameLogic().tileMouseDown(*this);
}

void GridTile::onMouseOver() {
    if (takesInput()) user().gameLogic().tileMouseOver(*this);
}

// If a tile of type 0 is dragged onto a 4, this one becomes 4 and the neighbour 0. The see-through
// look of the drag has to follow the piece, and dragStart must come after setTileType, whose
// refresh sets the alpha back to 1.
void GridTile::swapWith(GridTile& neighbour) {
    const int dragged = _tileType;
    setTileType(neighbour._tileType);
    neighbour.setTileType(dragged);
    neighbour.dragStart();
    dragStop();
    slideFrom(neighbour);
    neighbour.slideFrom(*this);
}

// The types are already exchanged, so each picture starts on the other's cell and travels to its
// own.
void GridTile::slideFrom(const GridTile& other) {
    tween(gpuTransform(), 0.25).fromTo(prop::x, other.home().x, home().x).fromTo(prop::y, other.home().y, home().y);
}

void GridTile::explode(double seconds) {
    // A second call during the burst does nothing; refreshAfterBroken opens the way again.
    if (std::exchange(_exploding, true)) return;
    gpuTransform().toTop();
    _timeline.clear();
    _timeline.at(0, _tileBackground, seconds)
        .to(prop::alpha, 0)
        .to(prop::scale, 0)
        .to(prop::rotation, -440 * seconds)
        .ease(Ease::cubicIn);
    _timeline.at(0, _tileIcon, 0.35 * seconds).to(prop::scale, 1.14);
    // Starts at 0.65 and lasts another 0.65 of the given time, so the timeline is 1.3 times as
    // long as asked and the speed below squeezes it. With 0.5 seconds it is 0.65 long, has to fit
    // into 0.4 and runs at 1.625.
    _timeline.at(0.65 * seconds, _tileIcon, 0.65 * seconds).to(prop::alpha, 0).to(prop::scale, 0).ease(Ease::cubicIn);

    // Over a little before the tiles fall; the bonus moves' breaks are too short for that.
    if (const double length = seconds - 0.1; length > 0.001) _timeline.speed(_timeline.duration() / length);
    // Written without setTileType, whose refresh would put the scale back to 1 at the start of the
    // burst.
    _tileType = Globals::TILE_BROKEN;
}

// Turns and swells the icon alone and leaves the type as it is; the tween runs outside _timeline.
void GridTile::powerupExplode(double seconds, double delay) {
    gpuTransform().toTop();
    tween(_tileIcon, seconds)
        .to(prop::rotation, 360)
        .to(prop::scale, 1.3)
        .ease(Ease::backIn)
        .delay(delay)
        .onComplete(&GridTile::refreshAfterBroken);
}

// Leaves the alpha alone: an exploded tile stays invisible until it is given a new type and
// refresh shows it.
void GridTile::refreshAfterBroken() {
    for (lkGpuAnimatedSpriteNode* picture : {_tileBackground.get(), _tileIcon.get()}) {
        picture->setRotation(0);
        picture->setScale(1);
    }
    _exploding = false;
    refreshLayout();
}

void GridTile::fallFrom(int row, double secondsPerRow) {
    _timeline.clear();
    // Called by hand because the burst may have been cut short just above, before its end could
    // reset the pictures.
    refreshAfterBroken();
    // A fall from row -1 to row 4 lasts five rows' time; a fall of one row is given the time of
    // two, so that it can still be seen.
    const int rows = std::max(cell->y() - row, 2);
    tween(gpuTransform(), secondsPerRow * rows).fromTo(prop::y, row * side, home().y).ease(Ease::bounceOut);
}

// Measured on the hit area, so the answer is the middle of the cell even while the pictures slide
// or fall.
Point GridTile::getMidPoint() { return _tileClick->localToGlobal(middle); }

void GridTile::clearTouches() {
    touchedHor = false;
    touchedVer = false;
}

void GridTile::tileTutorialMode(bool on) {
    // Must be set before pickColor, which reads it to decide whether the tutorial chooses.
    _tutorialMode = on;
    tutorialOverrideClear();
    if (on) call<GridTileScript>().pickColor(*this);
}

void GridTile::tutorialOverride() {
    if (!isHole()) _tileMouseTest->allow();
    hideGreyout();
}

void GridTile::tutorialOverrideClear() {
    if (!isHole()) _tileMouseTest->clearSpecific();
}

void GridTile::tileShowGreyout() { _greyedout = create<Dimmer>().cover({0, 0, side, side}); }

} // namespace game
