/*
 * Lays out one pip for each point of the goal's amount, in rows of six, and shows as many as there
 * are points missing.
 */
#include "game/gui/game/display/dragon/GoalHealthBarWidget.h"

#include "game/gui/Layout.h"
#include "game/gui/game/TileColors.h"
#include "lumenkit/plugins/gpu/nodes/lkGpuSpriteNode.h"

namespace game {
namespace {

constexpr int pipsPerRow = 6;
constexpr Size pitch{13, 7};

} // namespace

void GoalHealthBarWidget::dress() {
    const int pips = info().amount;
    // Rounds up, so 8 pips give (8 + 5) / 6 = 2 rows.
    const int rows = (pips + pipsPerRow - 1) / pipsPerRow;
    const int fullRow = std::min(pips, pipsPerRow);
    frame().setSize(pitch.width * fullRow, pitch.height * rows);
    for (int i = 0; i < pips; ++i) {
        const auto [row, column] = std::div(i, pipsPerRow);
        // A short last row sits in the middle, under the goblin like the rest.
        const int inRow = std::min(pipsPerRow, pips - row * pipsPerRow);
        // With 8 pips the second row holds 2 and is indented by 13 * (6 - 2) / 2 = 26.
        const double indent = pitch.width * (fullRow - inRow) / 2;
        auto& pip = addPicture(*this, "impStatus_" + colorWord(info().tileType)).smooth(false);
        pip.setPosition(indent + pitch.width * column, pitch.height * row);
        _health.emplace_back(pip);
    }
}

void GoalHealthBarWidget::drawCount() {
    int missing = pointsMissing();
    // The counter drops at each pip, so with 3 points missing the first three show and the rest
    // hide. Pips therefore vanish from the end.
    for (lkSceneNode& pip : _health) pip.setVisible(missing-- > 0);
}

} // namespace game
