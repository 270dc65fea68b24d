/*
 * Chooses tile types and turns them into pictures. initAnimations files each picture under its
 * code, and refresh looks it up by the type's number written as text, so the two must agree.
 * pickColor ends in setTileType, which calls refresh in turn.
 */
#include "game/gui/game/GridTileScript.h"

#include "game/core/Data.h"
#include "game/core/Tutorial.h"
#include "game/gui/game/GridTile.h"
#include "game/models/GameState.h"

namespace game {

void GridTileScript::initAnimations(GridTile& tile) {
    for (const Data::TilePictures& pictures : data().tilePictures()) {
        const auto add = [&](lkGpuAnimatedSpriteNode& picture, const std::string& prefix) {
            // A code may have a picture for only one of the two layers; refresh checks for the
            // missing one.
            if (prefix.empty()) return;
            picture.addAnimationUsingTexturesFromLibraryAtlas(pictures.atlas, prefix, pictures.code);
        };
        add(tile.tileBackground(), pictures.background);
        add(tile.tileIcon(), pictures.foreground);
    }
}

void GridTileScript::setup(GridTile& tile) {
    // A cell marked 0 in the level's grid gets no colour here.
    if (gameState().grid.at(tile.cell->x(), tile.cell->y()) != 0) pickColor(tile);
}

void GridTileScript::pickColor(GridTile& tile) {
    // Even in tutorial mode there may be no board tutorial, and then the level's own types are
    // used.
    const IBoardTutorial* guide = tile.tutorialMode() ? tutorial().boardTutorial() : nullptr;
    tile.setTileType(guide ? guide->getTileType(tile) : lk::pick(gameState().tileTypes));
}

void GridTileScript::refresh(GridTile& tile) {
    const std::string animation = std::to_string(tile.tileType());
    tile.gpuTransform().setAlpha(1);
    for (lkGpuAnimatedSpriteNode* picture : {&tile.tileBackground(), &tile.tileIcon()}) {
        picture->setScale(1);
        // A broken tile keeps the alpha its burst left, or it would flash up again before the
        // refill.
        if (tile.tileType() == Globals::TILE_BROKEN) continue;
        picture->setAlpha(1);
        // A single frame is held, not played, so that a board of still tiles costs nothing in a frame.
        if (const lkGpuAnimation* frames = picture->animation(animation)) {
            frames->numFrames() > 1 ? picture->play(animation) : picture->gotoAndStop(animation);
        }
    }
    // A hole shows no icon, but its background may still have a picture of its own.
    tile.tileIcon().setVisible(!tile.isHole());
    tile.refreshLayout();
}

} // namespace game
