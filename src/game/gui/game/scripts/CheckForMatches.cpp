/*
 * Searches a board for runs and finalises the matches found. The search is a template over two
 * views with the same methods, one on the live tiles and one on plain codes. It starts from each
 * cell in both directions, and a run that is long enough is followed into those that cross it.
 * Marks for each direction end the recursion and keep a joined shape from being found again.
 */
#include "game/gui/game/scripts/CheckForMatches.h"

#include <algorithm>

#include "game/gui/game/GameGrid.h"
#include "game/gui/game/GridTile.h"
#include "game/gui/game/scripts/ScorePoints.h"

namespace game {

namespace {

constexpr std::size_t shortestRun = 3;

enum Direction { horizontal, vertical };

/// A tile off the board, for trying boards out.
struct PlainTile {
    int code = 0;
    bool touchedHor = false;
    bool touchedVer = false;

    int tileType() const { return code; }
};

// A private copy of the codes with its own marks, so a search leaves the grid it was given
// unchanged.
class PlainTiles {
public:
    explicit PlainTiles(const IntGrid& codes) : _cols(codes.cols()), _rows(codes.rows()) {
        _tiles.resize(codes.values().size());
        for (const Cell cell : codes.cells()) tile(cell).code = codes[cell];
    }

    bool contains(Cell cell) const { return cell.x >= 0 && cell.y >= 0 && cell.x < _cols && cell.y < _rows; }
    // Stored column by column: with 8 rows, cell {2, 3} is at 2 * 8 + 3 = 19.
    PlainTile& tile(Cell cell) { return _tiles[static_cast<std::size_t>(cell.x) * _rows + cell.y]; }
    int cols() const { return _cols; }
    int rows() const { return _rows; }

private:
    int _cols, _rows;
    std::vector<PlainTile> _tiles;
};

// A view of the live board. The marks are set on the tiles themselves and outlast the search.
// tile() needs a cell for which contains() is true.
class BoardTiles {
public:
    explicit BoardTiles(GameGrid& board) : _grid(board.grid()) {}

    bool contains(Cell cell) const { return _grid.getCell(cell.x, cell.y) != nullptr; }
    GridTile& tile(Cell cell) { return *_grid.getCell(cell.x, cell.y)->tile<GridTile>(); }
    int cols() const { return _grid.width(); }
    int rows() const { return _grid.height(); }

private:
    lkGrid& _grid;
};

/// One search of a board. The marks on the tiles keep a tile from being examined twice in the same direction.
template <class Tiles>
class Search {
public:
    explicit Search(Tiles& tiles) : _tiles(tiles) {}

    std::vector<MatchInfo> run() {
        std::vector<MatchInfo> found;
        // Column by column, and up each column from the bottom.
        for (int x = 0; x < _tiles.cols(); ++x) {
            for (int y = _tiles.rows() - 1; y >= 0; --y) visit({x, y}, found);
        }
        return found;
    }

private:
    void visit(Cell cell, std::vector<MatchInfo>& found) {
        const int code = _tiles.tile(cell).tileType();
        if (code == Globals::TILE_EMPTY || code == Globals::TILE_BROKEN) return;
        // An L is found whole from its horizontal or its vertical run, whichever is met first.
        // Later starts on its runs find the marks, leave their match empty and are dropped by the
        // size test.
        for (const Direction direction : {horizontal, vertical}) {
            MatchInfo match(code);
            examine(cell, direction, match);
            if (match.match.size() >= shortestRun) found.push_back(std::move(match));
        }
    }

    /// Adds the run through the cell to the match if it is long enough, and then every run that crosses it.
    void examine(Cell start, Direction direction, MatchInfo& match) {
        if (!touch(start, direction)) return;
        const Cell step = direction == horizontal ? Cell{1, 0} : Cell{0, 1};
        std::vector<Cell> run{start};
        extend(run, {-step.x, -step.y}, direction, match.tileType);
        extend(run, step, direction, match.tileType);
        // A short run keeps its marks but adds nothing, so two equal tiles beside a column of
        // three stay out of its match.
        if (run.size() < shortestRun) return;

        match.addToMatch(run);
        // Each cell is tried in the other direction. This ends because a cell can be touched just
        // once in each direction.
        for (const Cell cell : run) examine(cell, direction == horizontal ? vertical : horizontal, match);
    }

    /// False when it was touched in that direction before.
    bool touch(Cell cell, Direction direction) {
        auto& tile = _tiles.tile(cell);
        // Sets the mark and answers by its old value in one step.
        return !std::exchange(direction == horizontal ? tile.touchedHor : tile.touchedVer, true);
    }

    void extend(std::vector<Cell>& run, Cell step, Direction direction, int code) {
        // Cells are appended, so front() remains the start and both calls set out from there.
        // takes() has to come before touch(): it checks the bounds, and keeps tiles of another
        // colour from being marked.
        for (Cell cell = run.front() + step; takes(cell, code) && touch(cell, direction); cell = cell + step) {
            run.push_back(cell);
        }
    }

    bool takes(Cell cell, int code) {
        if (!_tiles.contains(cell)) return false;
        const int type = _tiles.tile(cell).tileType();
        return type == code && type != Globals::TILE_EMPTY;
    }

    Tiles& _tiles;
};

std::vector<MatchInfo> finalized(std::vector<MatchInfo> matches, const GameState& state) {
    for (MatchInfo& match : matches) CheckForMatches::finalizeMatch(match, state);
    return matches;
}

} // namespace

std::vector<MatchInfo> CheckForMatches::onRun(GameGrid& board, const GameState& state) {
    BoardTiles tiles(board);
    std::vector<MatchInfo> matches = finalized(Search(tiles).run(), state);
    // Until the marks are cleared, another search of this board would pass over the marked tiles.
    shout(msg::clearTouches);
    return matches;
}

std::vector<MatchInfo> CheckForMatches::onRun(const IntGrid& codes, const GameState& state) {
    // The marks here are the search's own, and go with it.
    PlainTiles tiles(codes);
    return finalized(Search(tiles).run(), state);
}

// The bounds include their outermost cells and are only ever widened here. Damage equals size, so
// a match of five has five to deal.
void CheckForMatches::finalizeMatch(MatchInfo& match, const GameState& state) {
    MatchInfo::Bounds& bounds = match.bounds;
    for (const Cell cell : match.match) {
        bounds.left = std::min(bounds.left, cell.x);
        bounds.right = std::max(bounds.right, cell.x);
        bounds.top = std::min(bounds.top, cell.y);
        bounds.bottom = std::max(bounds.bottom, cell.y);
    }
    ScorePoints::onRun(match, state);
    match.damageRemaining = match.size();
}

} // namespace game
