/*
 * Builds a goal's gem in a square of 86 and redraws the count on it, shrinking the icon and the
 * text to fit but never enlarging them.
 */
#include "game/gui/game/display/dragon/GoalGemWidget.h"

#include "game/gui/Layout.h"
#include "game/gui/game/display/GetBasketType.h"
#include "game/gui/game/display/PatternBadge.h"
#include "lumenkit/plugins/gpu/nodes/lkGpuTextNode.h"

namespace game {
namespace {

constexpr double gemSide = 86;

} // namespace

void GoalGemWidget::dress() {
    frame().setSize(gemSide, gemSide);
    gpuTransform().setPivot(gemSide / 2, gemSide);
    // This has to come first: nothing else in this class sets _icon, which is measured next, while
    // _shieldIcon may stay empty.
    call<GetBasketType>().getGem(*this, info());

    _icon->setScale(std::min(1.0, gemSide / std::max(_icon->width(), _icon->height())));
    centerIn(_icon, frame());
    if (_shieldIcon) centerIn(_shieldIcon, frame());
    if (info().isPattern) centerIn(create<PatternBadge>().setup(info().pattern, {64, 64}), frame());
}

void GoalGemWidget::drawCount() {
    _progress->setText(countText());
    // Back to 1 before measuring, so that the previous count's shrink cannot distort the new
    // ratio. A text 172 wide then gets 86 / 172 = 0.5.
    _progress->setScale(1);
    _progress->setScale(std::min(1.0, gemSide / _progress->width()));
    centerIn(_progress, frame());
    if (holdsBack()) pop();
}

} // namespace game
