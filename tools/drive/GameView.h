#pragma once

#include <optional>
#include <string>
#include <vector>

#include "host/runtime/Geometry.h"

/// Reads the running game as a player would see it, and changes nothing.
namespace drive {

using host::Point;

/// A click action whose hit area is on the stage.
struct Target {
    std::string action;
    /// The class of the widget that holds the area.
    std::string owner;
    host::Rect area;
    bool allowed = false;
    /// A tap on its middle would land on it, and not on something above it or off the stage.
    bool reachable = false;
};

struct Cell {
    int column = 0;
    int row = 0;

    friend bool operator==(Cell, Cell) = default;
};

/// The cells that a drag visits, from the press to the release.
using Path = std::vector<Cell>;

struct Goal {
    std::string type;
    int tileType = 0;
    int amount = 0;
    int progress = 0;
};

struct Play {
    int code(Cell cell) const { return board.at(cell.row).at(cell.column); }
    Point center(Cell cell) const { return cells.at(cell.row).at(cell.column); }
    /// The board waits for the player's next drag.
    bool awaitsMove() const { return stage == "game" && logic == "idle" && moves > 0 && won < 0; }

    std::string level;
    double score = 0;
    int moves = 0;
    /// -1 while undecided.
    int won = -1;
    int shown = 0;
    /// Seconds; 0 for no limit.
    double dragTimeLimit = 0;
    /// False while a popup or the turn under way holds the input.
    bool tilesTakeInput = false;
    /// The running states of the play screen and of the rules engine.
    std::string stage, logic;
    std::vector<Goal> goals;
    // Lists of rows, from the top.
    std::vector<std::vector<int>> board;
    std::vector<std::vector<Point>> cells;
};

struct Result {
    bool won = false;
    double score = 0;
};

/// The class name of the current screen; empty when there is none.
std::string currentScreen();
/// Board tiles are left out.
std::vector<Target> targets();
/// Every text now drawn, in both display trees.
std::vector<std::string> texts();
/// Nothing off the play screen.
std::optional<Play> play();
/// The running state of the rules engine; cheap enough to ask every frame.
std::string_view logicState();

/// Of the level being played, or played last.
Result lastResult();

// Nothing before the save exists.
std::optional<int> hearts();
std::optional<int> nextLevel();

} // namespace drive
