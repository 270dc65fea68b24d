#pragma once

#include "support/BoardPicture.h"
#include "support/GameFixture.h"

namespace support {

/// Plays a level of the test's own making on a board that the test lays out. New tiles have the colours 2 to 5, so
/// chance cascades add to the score but never touch a goal of colour 0 or 1. Those four are then the level's colours,
/// so a test of the match-all, which groups the board by them, gives the level the colours of its board.
class StagedLevel : public SkinFixture {
protected:
    struct Level {
        BoardPicture board;
        /// The `objective` elements.
        std::string goals = goal("health", 0, 30);
        int moves = 5;
        std::string extraMarkup = {};
    };

    static std::string goal(std::string_view type, int color, int amount = 0);

    /// Also grants two charges of either powerup.
    void stage(const Level& level);
    static void layOut(const BoardPicture& picture);

    void awaitLogic(std::string_view state);
    /// Drags, and runs until the turn is over.
    void playMove(const drive::Path& path);
    void tapTile(drive::Cell cell);
    /// Presses the powerup bar's button in that place.
    void tapPowerup(int index);

    /// The events of that id reported so far.
    std::vector<host::Record> events(std::string_view id);

private:
    std::vector<drive::Event> _events;
};

} // namespace support
