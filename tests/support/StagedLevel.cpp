/*
 * Builds a level from a picture supplied by the test, starts it through the fixture and plays it
 * by simulated input. stage puts its markup in the place of level two and then lays the wanted
 * colours over the board. The drag and tap helpers act on what is on screen, awaitLogic lets the
 * game run until its rules reach a named state, and events collects what the game has reported
 * meanwhile.
 */
#include "support/StagedLevel.h"

#include "game/core/Blob.h"
#include "game/gui/game/Board.h"
#include "game/gui/game/GridTile.h"
#include "game/models/GameState.h"

namespace support {

std::string StagedLevel::goal(std::string_view type, int color, int amount) {
    return fmt::format(R"(<objective type="{}" tile_type="{}" amount="{}"/>)", type, color, amount);
}

void StagedLevel::stage(const Level& level) {
    std::string layout;
    for (const std::string& row : level.board) {
        std::vector<int> cells;
        // This says just which cells are holes: "#23" becomes 0,1,1. The colours follow in layOut.
        for (const char sign : row) cells.push_back(sign == '#' ? 0 : 1);
        layout += fmt::format("<row>{}</row>", fmt::join(cells, ","));
    }
    replaceLevelTwo(fmt::format(R"(<grid_layout>{}</grid_layout><tile_types>0,1,2,3,4,5</tile_types>
        <scores>900,50000,90000</scores><objectives type="list" moves="{}" shown="3">{}</objectives>{})",
                                layout, level.moves, level.goals, level.extraMarkup));
    startLevel("2");
    // The markup names all six colours, and this narrower choice follows once the level has
    // started.
    game::gameState().tileTypes = {2, 3, 4, 5};
    layOut(level.board);

    for (const char* id : {"powerup1", "powerup2"}) {
        game::blob().addConsumable(id, 2);
        lumenkit::shout(game::msg::updateSpecificPowerupCharge, id);
    }
}

void StagedLevel::layOut(const BoardPicture& picture) {
    const game::IntGrid codes = codesOf(picture);
    for (const game::Cell cell : codes.cells()) game::tileAt(cell).setTileType(codes[cell]);
}

// Throws instead of returning false, so a stuck test names the state it is in.
void StagedLevel::awaitLogic(std::string_view state) {
    if (game().runUntil([&] { return drive::logicState() == state; }, 120)) return;
    throw std::runtime_error(fmt::format("waited for \"{}\", but the rules are in \"{}\"", state, drive::logicState()));
}

void StagedLevel::playMove(const drive::Path& path) {
    game().drag(path);
    awaitLogic("idle");
}

void StagedLevel::tapTile(drive::Cell cell) { game().tap(play().center(cell)); }

void StagedLevel::tapPowerup(int index) {
    std::vector<host::Rect> buttons;
    for (const drive::Target& target : drive::targets()) {
        if (target.action == "activatePowerup") buttons.push_back(target.area);
    }
    // Sorted by x, so that index 0 is the leftmost button whatever order the targets come in. An
    // index without a button makes at() throw.
    std::ranges::sort(buttons, {}, &host::Rect::x);
    game().tap(buttons.at(index).center());
}

// Newly taken events join those kept in _events, so a later call finds the earlier ones again. The
// id is matched as a prefix: "level" also finds "levelUp", and an empty id finds everything.
std::vector<host::Record> StagedLevel::events(std::string_view id) {
    std::ranges::move(game().takeEvents(), std::back_inserter(_events));
    std::vector<host::Record> found;
    for (const drive::Event& event : _events) {
        if (event.id.starts_with(id)) found.push_back(event.data);
    }
    return found;
}

} // namespace support
