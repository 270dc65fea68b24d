/*
 * Builds the package from a box picture and a count, adds a badge for pattern goals, and pops each
 * time the count is redrawn.
 */
#include "game/gui/game/display/cake/GoalPackageWidget.h"

#include "game/gui/Layout.h"
#include "game/gui/TextFormats.h"
#include "game/gui/game/display/GetBasketType.h"
#include "game/gui/game/display/PatternBadge.h"

namespace game {
namespace {

constexpr Size labelSize{84, 36};

} // namespace

void GoalPackageWidget::dress() {
    frame().setSize(labelSize);
    gpuTransform().setPivot(labelSize.width / 2, labelSize.height);
    // This script has to set _box, which the next lines measure and centre on.
    run<GetBasketType>(*this, info());
    // Stands the box on the label's lower edge: one 50 high gets a y of -14 and sticks out above.
    centerAcross(_box, frame(), labelSize.height - _box->height());

    _progress = addText(*this, labelSize, "", atSize(Skin::POWERUP_LABEL_TEXT_FORMAT, 28));
    _progress->setVAlign(VAlign::top);
    _progress->setPosition(info().type == Globals::OBJECTIVE_HEALTH ? 4 : 0, 1);
    if (info().isPattern) centerOn(create<PatternBadge>().setup(info().pattern, {50, 40}), _box);
}

void GoalPackageWidget::drawCount() {
    _progress->setText(countText());
    pop();
}

} // namespace game
