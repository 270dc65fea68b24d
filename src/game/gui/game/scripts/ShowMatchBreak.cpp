/*
 * Breaks a match in two steps: the score text is placed over the anchor cell, then every listed
 * cell's tile explodes and gets a burst. A cell listed twice marks where two lines cross, and that
 * decides the kind of burst for the whole match. The pool is filled beforehand in small deferred
 * portions.
 */
#include "game/gui/game/scripts/ShowMatchBreak.h"

#include <algorithm>
#include <cmath>

#include "game/gui/game/Board.h"
#include "game/gui/game/GameGrid.h"
#include "game/gui/game/GridTile.h"
#include "game/gui/game/fx/FXTextScoreEffect.h"
#include "game/gui/game/scripts/BurstAt.h"
#include "game/models/GameState.h"
#include "lumenkit/render/lkScene.h"
#include "lumenkit/utils/lkNumbers.h"

namespace game {

namespace {

// Creates one of each effect and kills it at once, in the order given, which leaves it to the
// pool.
template <class... Effects>
void reserve() {
    (fx().kill(fx().create<Effects>()), ...);
}

void showScore(const MatchInfo& match) {
    auto& text = fx().getEffect<FXTextScoreEffect>();
    text.attach(board().fxft(), board().inputt());
    text.play(std::round(match.scoreValue));
    const Point anchor = cellCenter(ShowMatchBreak::scoreAnchor(match));
    text.setTransformPosition(anchor.x, anchor.y);

    // At the edge of the board a long number would hang off the screen.
    const Rect onStage = text.transform().content()->boundsIn(nullptr);
    // Negative past the left edge, positive past the right one, 0 when the text fits.
    const double overhang = onStage.x < 0 ? onStage.x : std::max(0.0, onStage.right() - lk::scene().width());
    // The overhang is in stage units, so the width ratio turns it into the text's own: 30 too far,
    // for a text 100 wide that shows as 200, moves it 15 to the left.
    if (overhang != 0) text.setTransformX(anchor.x - overhang * text.transform().width() / onStage.width);
}

} // namespace

void ShowMatchBreak::onRun(const MatchInfo& match, double seconds) {
    showScore(match);

    const auto isCrossing = [&](Cell cell) { return std::ranges::count(match.match, cell) > 1; };
    const bool crosses = std::ranges::any_of(match.match, isCrossing);
    const bool favored = gameState().isFavored(match.tileType);
    for (const Cell cell : match.match) {
        tileAt(cell).explode(seconds);
        if (!crosses) {
            burstAt<FXNormalBreak>(cell, match.tileType);
        } else if (isCrossing(cell)) {
            burstAt<FXDoubleBreak>(cell, match.tileType);
        } else {
            burstAt<FXSuperBreak>(cell, match.tileType);
        }
        if (favored) burstAt<FXFavoredBreakUnderlay>(cell, match.tileType).gpuTransform().toBack();
    }
}

void ShowMatchBreak::prepareEffects(int cells) {
    // 64 cells give 21 portions: the first 10 add the crossing bursts, the first 5 also a score
    // text.
    const int n = cells / 3;
    for (int i = 0; i < n; ++i) {
        fx().reserveSoon([crossing = i < n / 2, scored = i < n / 4] {
            if (crossing) reserve<FXSuperBreak, FXDoubleBreak>();
            if (scored) reserve<FXTextScoreEffect>();
            reserve<FXNormalBreak, FXFavoredBreakUnderlay>();
        });
    }
}

Cell ShowMatchBreak::scoreAnchor(const MatchInfo& match) {
    std::vector<int> columns;
    std::vector<int> rows;
    Cell sum;
    for (const Cell cell : match.match) {
        columns.push_back(cell.x);
        rows.push_back(cell.y);
        sum = sum + cell;
    }

    const std::vector<int> columnModes = lkNumbers::modeOf(columns);
    const std::vector<int> rowModes = lkNumbers::modeOf(rows);
    const Cell mode{columnModes.front(), rowModes.front()};
    // For a T with (2,0), (3,0), (4,0) and (3,0), (3,1), (3,2), column 3 and row 0 are the sole
    // modes, so (3,0) wins. A straight row has tied columns and goes on below, as does a mode cell
    // outside the match.
    if (columnModes.size() == 1 && rowModes.size() == 1 && std::ranges::count(match.match, mode) > 0) return mode;

    // Scaled by the match's size, so that ties are exact.
    return std::ranges::min(match.match, {}, [&](Cell cell) {
        // For columns 0 to 3 the sum is 6, so cells 1 and 2 give -2 and 2. The first listed wins
        // such a tie.
        const int dx = cell.x * match.size() - sum.x;
        const int dy = cell.y * match.size() - sum.y;
        return dx * dx + dy * dy;
    });
}

} // namespace game
