#include "game/gui/game/GridTileScript.h"

#include "game/core/Data.h"
#include "game/core/Tutorial.h"
#include "game/gui/game/GridTile.h"
#include "game/models/GameState.h"

namespace game {

void GridTileScript::initAnimations(GridTile& tile) {
    for (const Xml& entry : Data::document("tilesXML").children("tile")) {
        const Xml textures = data().tileTextures(entry.integer("id"));
        const auto add = [&](lkGpuAnimatedSpriteNode& picture, std::string_view part) {
            const std::string prefix = textures.child(part).text();
            if (prefix.empty()) return;
            picture.addAnimationUsingTexturesFromLibraryAtlas(textures.child("atlas").text(), prefix,
                                                              entry.attribute("id"));
        };
        add(tile.tileBackground(), "background");
        add(tile.tileIcon(), "foreground");
    }
}

void GridTileScript::setup(GridTile& tile) {
    if (gameState().grid.at(tile.cell->x(), tile.cell->y()) != 0) pickColor(tile);
}

void GridTileScript::pickColor(GridTile& tile) {
    const IBoardTutorial* guide = tile.tutorialMode() ? tutorial().boardTutorial() : nullptr;
    tile.setTileType(guide ? guide->getTileType(tile) : lk::pick(gameState().tileTypes));
}

void GridTileScript::refresh(GridTile& tile) {
    const std::string animation = std::to_string(tile.tileType());
    tile.gpuTransform().setAlpha(1);
    for (lkGpuAnimatedSpriteNode* picture : {&tile.tileBackground(), &tile.tileIcon()}) {
        picture->setScale(1);
        if (tile.tileType() == Globals::TILE_BROKEN) continue;
        picture->setAlpha(1);
        // A single frame is held, not played, so that a board of still tiles costs nothing in a frame.
        if (const lkGpuAnimation* frames = picture->animation(animation)) {
            frames->numFrames() > 1 ? picture->play(animation) : picture->gotoAndStop(animation);
        }
    }
    tile.tileIcon().setVisible(!tile.isHole());
    tile.refreshLayout();
}

} // namespace game
