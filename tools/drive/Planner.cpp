#include "drive/Planner.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>

namespace drive {
namespace {

constexpr int colors = 6;
constexpr std::int8_t hole = 99;
/// A refill whose colour the player cannot know.
constexpr std::int8_t unknown = 98;

using Damage = std::array<int, colors>;

class Board {
public:
    explicit Board(const Play& play)
        : _columns(static_cast<int>(play.board.front().size())), _rows(static_cast<int>(play.board.size())) {
        for (const auto& row : play.board) _codes.insert(_codes.end(), row.begin(), row.end());
    }

    std::int8_t code(Cell cell) const {
        const bool inside = cell.column >= 0 && cell.column < _columns && cell.row >= 0 && cell.row < _rows;
        return inside ? _codes[index(cell)] : hole;
    }

    std::vector<Cell> tiles() const {
        std::vector<Cell> found;
        forEachCell([&](Cell cell) {
            if (code(cell) != hole) found.push_back(cell);
        });
        return found;
    }

    std::vector<Cell> neighbours(Cell c) const {
        std::vector<Cell> found{
            {c.column - 1, c.row}, {c.column + 1, c.row}, {c.column, c.row - 1}, {c.column, c.row + 1}};
        std::erase_if(found, [&](Cell cell) { return code(cell) == hole; });
        return found;
    }

    void swap(Cell a, Cell b) { std::swap(_codes[index(a)], _codes[index(b)]); }
    bool operator==(const Board&) const = default;

    /// Clears every run of three and lets the tiles fall. A cell in two runs counts twice. False if there was none.
    bool clearRuns(Damage& damage) {
        std::vector<Cell> cleared;
        forEachCell([&](Cell cell) {
            for (const Cell step : {Cell{1, 0}, Cell{0, 1}}) {
                if (!inRun(cell, step)) continue;
                ++damage[code(cell)];
                cleared.push_back(cell);
            }
        });
        if (cleared.empty()) return false;
        // From the top down, so that the cells still to clear stay where they are.
        cleared.erase(std::unique(cleared.begin(), cleared.end()), cleared.end());
        for (const Cell cell : cleared) dropInto(cell);
        return true;
    }

    /// Counts the neighbours of one colour: a hint that a drag is getting somewhere before it has made a run.
    Damage pairs() const {
        Damage count{};
        forEachCell([&](Cell cell) {
            if (code(cell) < colors) count[code(cell)] += alike(cell, {1, 0}, 1) + alike(cell, {0, 1}, 1);
        });
        return count;
    }

private:
    std::size_t index(Cell cell) const { return static_cast<std::size_t>(cell.row) * _columns + cell.column; }

    void forEachCell(auto visit) const {
        for (int row = 0; row < _rows; ++row) {
            for (int column = 0; column < _columns; ++column) visit(Cell{column, row});
        }
    }

    bool alike(Cell cell, Cell step, int distance) const {
        return code({cell.column + step.column * distance, cell.row + step.row * distance}) == code(cell);
    }

    bool inRun(Cell cell, Cell step) const {
        if (code(cell) >= colors) return false;
        const bool before = alike(cell, step, -1);
        const bool after = alike(cell, step, 1);
        return (before && (after || alike(cell, step, -2))) || (after && alike(cell, step, 2));
    }

    void dropInto(Cell gap) {
        _codes[index(gap)] = unknown;
        for (Cell above{gap.column, gap.row - 1}; above.row >= 0; --above.row) {
            if (code(above) != hole) swap(std::exchange(gap, above), above);
        }
    }

    int _columns;
    int _rows;
    std::vector<std::int8_t> _codes;
};

class Judge {
public:
    Judge(const Play& play, bool seesCascades) : _goals(play.goals), _seesCascades(seesCascades) {
        _goals.resize(std::min<std::size_t>(_goals.size(), play.shown));
    }

    double worth(Board board) const {
        Damage damage{};
        while (board.clearRuns(damage) && _seesCascades) continue;

        double worth = 0;
        Damage wasted{};
        for (const Goal& goal : _goals) {
            const int need = goal.amount - goal.progress;
            const int dealt = std::min(need, damage[goal.tileType]);
            damage[goal.tileType] -= dealt;
            if (dealt == need) {
                worth += dealt + (goal.type == "shield" ? shieldBonus : finishBonus);
            } else if (goal.type == "shield") {
                wasted[goal.tileType] += dealt;
            } else {
                worth += dealt;
            }
        }
        // Other matches bring fresh tiles; one that leaves a shield standing uses up the colour that it needs.
        for (int color = 0; color < colors; ++color) worth += 0.15 * damage[color] - 0.05 * wasted[color];
        return worth;
    }

    double promise(const Board& board) const {
        const Damage pairs = board.pairs();
        double promise = 0;
        for (const Goal& goal : _goals) promise += pairs[goal.tileType] * (goal.type == "shield" ? 1.0 : 0.4);
        return promise;
    }

private:
    static constexpr double finishBonus = 1;
    static constexpr double shieldBonus = 5;

    std::vector<Goal> _goals;
    bool _seesCascades;
};

struct Draft {
    Path path;
    Board board;
    double worth = 0;
    double outlook = 0;
};

std::vector<Draft> extended(const std::vector<Draft>& drafts, const Judge& judge, host::Random& random) {
    constexpr double effortPerSwap = 0.02;
    std::vector<Draft> longer;
    for (const Draft& draft : drafts) {
        for (const Cell next : draft.board.neighbours(draft.path.back())) {
            if (draft.path.size() > 1 && next == draft.path.end()[-2]) continue;
            Draft& step = longer.emplace_back(draft);
            step.board.swap(step.path.back(), next);
            step.path.push_back(next);
            step.worth = judge.worth(step.board) - effortPerSwap * static_cast<double>(step.path.size());
            step.outlook = step.worth + judge.promise(step.board) + 0.1 * random.next();
        }
    }
    return longer;
}

} // namespace

Path planDrag(const Play& play, const Foresight& foresight, host::Random& random) {
    const Board start(play);
    const Judge judge(play, foresight.seesCascades);
    std::vector<Draft> drafts;
    for (const Cell tile : start.tiles()) {
        if (random.next() < foresight.attention) drafts.push_back({{tile}, start});
    }

    std::optional<Draft> best;
    for (int swaps = 1; swaps <= foresight.longestDrag; ++swaps) {
        drafts = extended(drafts, judge, random);
        for (const Draft& draft : drafts) {
            if (draft.board != start && (!best || draft.worth > best->worth)) best = draft;
        }
        std::ranges::stable_sort(drafts, std::greater(), &Draft::outlook);
        if (std::ssize(drafts) > foresight.breadth) drafts.erase(drafts.begin() + foresight.breadth, drafts.end());
    }
    return best ? best->path : aimlessDrag(play, foresight.longestDrag, random);
}

Path aimlessDrag(const Play& play, int swaps, host::Random& random) {
    const auto anyOf = [&](const std::vector<Cell>& cells) {
        return cells[random.below(static_cast<int>(cells.size()))];
    };
    const Board board(play);
    Path path{anyOf(board.tiles())};
    while (std::ssize(path) <= swaps && !board.neighbours(path.back()).empty()) {
        path.push_back(anyOf(board.neighbours(path.back())));
    }
    return path;
}

} // namespace drive
