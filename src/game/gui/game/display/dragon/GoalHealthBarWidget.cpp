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
    const int rows = (pips + pipsPerRow - 1) / pipsPerRow;
    frame().setSize(pitch.width * std::min(pips, pipsPerRow), pitch.height * rows);
    for (int i = 0; i < pips; ++i) {
        const auto [row, column] = std::div(i, pipsPerRow);
        auto& pip = addPicture(*this, "impStatus_" + colorWord(info().tileType)).smooth(false);
        pip.setPosition(pitch.width * column, pitch.height * row);
        _health.emplace_back(pip);
    }
}

void GoalHealthBarWidget::drawCount() {
    int missing = pointsMissing();
    for (lkSceneNode& pip : _health) pip.setVisible(missing-- > 0);
}

} // namespace game
