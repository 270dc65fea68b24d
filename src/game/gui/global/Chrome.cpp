/*
 * Builds the shared frame pieces of the screens from pictures chosen by skin, and sets the frames
 * that other layouts measure.
 */
#include "game/gui/global/Chrome.h"

#include "game/core/Skin.h"
#include "lumenkit/plugins/gpu/nodes/lkGpuSpriteNode.h"

namespace game {

void HeaderWidget::onCreate() {
    addPicture(*this, isCakeSkin() ? "header" : "wallpaper_top");
    frame().setSize(Skin::DESIGN_WIDTH, Skin::GLOBAL_HEADER_HEIGHT);
}

void HeaderDots::onCreate() { _dots = addPicture(*this, "dot_repeatDark"); }

void HeaderDots::onRefreshLayout() {
    lkWidget* owner = creatorAs<lkWidget>();
    // Dividing by the owner's scale cancels it: a width of 600 under a scale of 0.5 becomes 1200.
    _dots->setWidth(frame().width() / (owner ? owner->transformScale() : 1));
    _dots->tile(_dots->scaleX(), 1);
    centerAcross(_dots, frame(), frame().height() - 4);
}

void FooterWidget::onCreate() {
    frame().setSize(Skin::DESIGN_WIDTH, isCakeSkin() ? 0 : addPicture(*this, "wallpaper_bottom").height());
}

void PaperWidget::onCreate() {
    constexpr double overhang = 10;
    _paper = addPicture(*this, "parchment_bkg");
    // A sheet of 520 by 320 gets a frame of 500 by 300, and centring lets 10 stick out on each
    // side.
    frame().setSize(_paper->width() - 2 * overhang, _paper->height() - 2 * overhang);
}

void PaperWidget::onRefreshLayout() { centerIn(_paper, frame()); }

} // namespace game
