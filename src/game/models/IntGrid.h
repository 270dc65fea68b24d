#pragma once

#include <cstddef>
#include <vector>

namespace game {

/// A place on the board: column from the left, row from the top.
struct Cell {
    int x = 0;
    int y = 0;

    Cell operator+(Cell step) const { return {x + step.x, y + step.y}; }
    bool operator==(const Cell&) const = default;
};

/// One step to the left, right, up and down.
inline constexpr Cell orthogonalSteps[] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};

/// A number for every cell: the tile codes of a board, a level's layout, or a pattern's shape.
class IntGrid {
public:
    IntGrid() = default;
    IntGrid(int cols, int rows, int fill = 0)
        : _cols(cols), _rows(rows), _values(static_cast<std::size_t>(cols * rows), fill) {}
    /// From rows of equal length, top row first.
    static IntGrid fromRows(const std::vector<std::vector<int>>& rows);

    int cols() const { return _cols; }
    int rows() const { return _rows; }
    bool empty() const { return _values.empty(); }
    bool contains(Cell cell) const { return cell.x >= 0 && cell.x < _cols && cell.y >= 0 && cell.y < _rows; }

    int at(int x, int y) const { return (*this)[{x, y}]; }
    int operator[](Cell cell) const { return _values[index(cell)]; }
    int& operator[](Cell cell) { return _values[index(cell)]; }

    /// Column by column from the left, each from the bottom up: the order in which the rules visit a board.
    std::vector<Cell> cells() const;
    const std::vector<int>& values() const { return _values; }

    bool operator==(const IntGrid&) const = default;

private:
    std::size_t index(Cell cell) const { return static_cast<std::size_t>(cell.x) * _rows + cell.y; }

    int _cols = 0;
    int _rows = 0;
    std::vector<int> _values;
};

} // namespace game
