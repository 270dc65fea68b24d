/*
 * Searches for a drag generation by generation: planDrag starts a draft on the tiles it notices,
 * extends the most promising ones by one swap, and lets Judge score the board that each would
 * leave. The best draft of any length wins, and its path is rebuilt by following the links to
 * shorter drafts. Those links are plain pointers, so every generation is kept until the path has
 * been built. When no draft qualifies, aimlessDrag supplies a random walk instead.
 */
#include "drive/Planner.h"

#include <algorithm>
#include <functional>

#include "drive/MentalBoard.h"

namespace drive {
namespace {

std::array<Cell, 4> around(Cell c) {
    return {{{c.column - 1, c.row}, {c.column + 1, c.row}, {c.column, c.row - 1}, {c.column, c.row + 1}}};
}

// Row by row from the top, leaving out cells whose code is not a colour.
std::vector<Cell> cellsOf(const Play& play, const MentalBoard& board) {
    std::vector<Cell> cells;
    for (int row = 0; row < std::ssize(play.board); ++row) {
        for (int column = 0; column < std::ssize(play.board[row]); ++column) {
            if (board.hasCell({column, row})) cells.push_back({column, row});
        }
    }
    return cells;
}

class Judge {
public:
    // Goals beyond the shown ones are ignored, as a player could not know of them.
    Judge(const Play& play, bool seesCascades) : _seesCascades(seesCascades) {
        for (int slot = 0; slot < play.shown && slot < std::ssize(play.goals); ++slot) {
            const Goal& goal = play.goals[slot];
            _needs.push_back({goal.tileType, goal.amount - goal.progress, goal.type == "shield"});
        }
    }

    /// What letting go of the tile on this board would gain.
    double worth(MentalBoard board) const {
        MentalBoard::PerColor damage{};
        // The first round decides whether the drag matched at all. Later rounds add damage only
        // for a player who sees cascades.
        const bool matched = board.clearRuns(damage);
        while (matched && _seesCascades && board.clearRuns(damage)) continue;

        // Without fresh tiles, a board that is short of a colour stays short of it.
        double worth = matched ? 0 : -standstill;
        for (const Need& need : _needs) {
            // Damage is dealt out in goal order, so two goals of one colour never count the same
            // tile twice. With 5 needed and 7 hit, 5 are dealt, worth 5 + 1 for finishing, and the
            // 2 left over add 0.3, which makes 6.3.
            const int dealt = std::min(need.amount, damage[need.color]);
            damage[need.color] -= dealt;
            if (dealt == need.amount) {
                worth += dealt + (need.shield ? shieldBonus : finishBonus);
            } else if (need.shield) {
                // A shield left standing recovers, so its colour is better saved up and gathered.
                worth += gatheredPair * board.pairs(need.color) - wastedTile * dealt;
            } else {
                worth += dealt;
            }
        }
        // What no goal has used still brings fresh tiles, so it counts a little.
        for (const int unwanted : damage) worth += freshTile * unwanted;
        return worth;
    }

    /// How near the board is to the runs that are needed.
    double promise(const MentalBoard& board) const {
        double promise = 0;
        for (const Need& need : _needs) promise += board.pairs(need.color) * (need.shield ? 1.0 : 0.4);
        return promise;
    }

private:
    struct Need {
        int color;
        int amount;
        bool shield;
    };

    static constexpr double finishBonus = 1;
    static constexpr double shieldBonus = 5;
    static constexpr double gatheredPair = 0.3;
    static constexpr double wastedTile = 0.05;
    static constexpr double freshTile = 0.15;
    static constexpr double standstill = 1.5;

    std::vector<Need> _needs;
    bool _seesCascades;
};

/// A drag in the making: its last cell, and the draft that it continues.
struct Draft {
    MentalBoard board;
    Cell cell;
    // Not owned. It points into the generation before, which must stay in place while this draft
    // is in use.
    const Draft* shorter = nullptr;
    double worth = 0;
    // Ranks drafts of equal length against each other. The final choice goes by worth alone.
    double outlook = 0;

    Path path() const {
        Path cells = shorter ? shorter->path() : Path{};
        cells.push_back(cell);
        return cells;
    }
};

std::vector<Draft> extended(const std::vector<const Draft*>& drafts, const Judge& judge, host::Random& random) {
    std::vector<Draft> longer;
    longer.reserve(4 * drafts.size());
    for (const Draft* draft : drafts) {
        for (const Cell next : around(draft->cell)) {
            // Stepping straight back would only undo the last swap. Longer loops are allowed,
            // since they do rearrange tiles.
            if (!draft->board.hasCell(next) || (draft->shorter && next == draft->shorter->cell)) continue;
            Draft& step = longer.emplace_back(Draft{draft->board, next, draft});
            step.board.swap(draft->cell, next);
            step.worth = judge.worth(step.board);
            // The small random share varies the choice between drafts that are about equally good.
            step.outlook = step.worth + judge.promise(step.board) + 0.1 * random.next();
        }
    }
    return longer;
}

std::vector<const Draft*> mostPromising(const std::vector<Draft>& drafts, std::size_t count) {
    std::vector<const Draft*> kept;
    kept.reserve(drafts.size());
    for (const Draft& draft : drafts) kept.push_back(&draft);
    std::ranges::sort(kept, std::greater(), &Draft::outlook);
    kept.resize(std::min(count, kept.size()));
    return kept;
}

} // namespace

Path planDrag(const Play& play, const Foresight& foresight, host::Random& random) {
    constexpr double effortPerSwap = 0.02;
    const MentalBoard start(play);
    const Judge judge(play, foresight.seesCascades);

    // Index 0 holds the bare starting cells, and index n the drafts of n swaps, hence one entry
    // more than the longest drag.
    std::vector<std::vector<Draft>> bySwaps(foresight.longestDrag + 1);
    for (const Cell cell : cellsOf(play, start)) {
        if (random.next() < foresight.attention) bySwaps[0].push_back({start, cell});
    }

    const Draft* best = nullptr;
    for (int swaps = 1; swaps <= foresight.longestDrag; ++swaps) {
        // The starting cells all have an outlook of 0, so ranking them would drop some
        // arbitrarily. The first swap therefore extends every one of them.
        const std::size_t breadth = swaps == 1 ? bySwaps[0].size() : foresight.breadth;
        bySwaps[swaps] = extended(mostPromising(bySwaps[swaps - 1], breadth), judge, random);
        for (Draft& draft : bySwaps[swaps]) {
            // A drag of 10 swaps pays 0.2, so length has to earn its keep. The outlook needs no
            // such deduction, because drafts compared by it have the same length.
            draft.worth -= effortPerSwap * swaps;
            // Swapping equal colours can leave the board as it was, and such a drag is never
            // chosen. On a tie the earlier draft stays, which is never the longer one.
            if ((!best || draft.worth > best->worth) && draft.board != start) best = &draft;
        }
    }
    // There is no best draft when no starting tile was noticed or when no draft changed the board.
    return best ? best->path() : aimlessDrag(play, foresight.longestDrag, random);
}

Path aimlessDrag(const Play& play, int swaps, host::Random& random) {
    const auto anyOf = [&](const std::vector<Cell>& cells) {
        return cells[random.below(static_cast<int>(cells.size()))];
    };
    const MentalBoard board(play);
    const std::vector<Cell> cells = cellsOf(play, board);
    if (cells.empty()) return {};
    Path path{anyOf(cells)};
    // A drag of 4 swaps has 5 cells, because the cell pressed first is part of the path.
    while (std::ssize(path) <= swaps) {
        std::vector<Cell> open;
        std::ranges::copy_if(around(path.back()), back_inserter(open), [&](Cell cell) { return board.hasCell(cell); });
        // A tile without neighbours ends the walk early, possibly with a path of one cell.
        if (open.empty()) break;
        path.push_back(anyOf(open));
    }
    return path;
}

} // namespace drive
