#pragma once

#include "game/core/Blob.h"
#include "support/GameFixture.h"

namespace support {

/// For the screens around a level, in both skins.
class LoopFixture : public SkinFixture {
protected:
    static constexpr double minutes = 60 * 1000;

    /// Opens the map of a player who has won every level up to that one.
    void startOnMapAfter(int levelsWon) {
        launch();
        awaitScreen("MainScreen");
        for (int level = 1; level <= levelsWon; ++level) game::blob().setLevelHighScore(std::to_string(level), 1050);
        tap("mainPlayClicked");
        awaitMap();
    }

    /// Until the camera has landed.
    void awaitMap() {
        awaitScreen("MapScreen");
        game().seconds(1.2);
    }

    /// Level 2 becomes a matter of one goal: of 1 it is won, and of 999 lost.
    void shortenLevelTwo(int amount, int moves) {
        replaceLevelTwo(fmt::format(R"(<grid_layout id="3x3"/><tile_types>0,1,2</tile_types><scores>1,2,3</scores>
            <objectives type="list" moves="{}" shown="1"><objective type="health" tile_type="0" amount="{}"/></objectives>)",
                                    moves, amount));
    }

    /// From the level info screen to the results.
    drive::Outcome playLevel() {
        tap("ButtonNavPlaySmall");
        const drive::Outcome outcome = drive::Player(game(), drive::Skill::skilled()).playLevel();
        if (!outcome.won) tap("giveupButtonClicked");
        awaitScreen("ResultsScreen");
        return outcome;
    }

    /// Taps the page's highest open level.
    void openNewestLevel() {
        tap("levelNodeClicked");
        awaitScreen("LevelInfoScreen");
    }

    void openLevel(int place) {
        game().tap(openLevels().at(place).area.center());
        awaitScreen("LevelInfoScreen");
    }

    void swipe(host::Point from, double across) {
        game().press(from);
        game().frames(4);
        game().move(from + host::Point{across, 0});
        game().release(from + host::Point{across, 0});
        game().frames(3);
    }

    /// In the page's order.
    static std::vector<drive::Target> openLevels() {
        std::vector<drive::Target> nodes = drive::targets();
        std::erase_if(nodes, [](const drive::Target& target) { return target.action != "levelNodeClicked"; });
        return nodes;
    }
};

} // namespace support
