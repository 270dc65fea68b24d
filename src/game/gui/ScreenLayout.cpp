/*
 * Holds the sizing and placing that menu screens share, converting between a widget's own units
 * and what is seen.
 */
#include "game/gui/ScreenLayout.h"

#include "game/core/Skin.h"
#include "lumenkit/render/lkScene.h"

namespace game {

void coverScene(lkWidget& widget) {
    // The scale comes first because the height is divided by it. With a design width of 320, a
    // scene of 640 by 960 gives scale 2 and a frame 480 high.
    widget.setTransformScale(lk::scene().width() / Skin::DESIGN_WIDTH);
    widget.frame().setSize(Skin::DESIGN_WIDTH, lk::scene().height() / widget.transformScale());
}

double minimumPad(const lkFrame& screen, double parts) { return std::trunc(screen.height() / lkElement::PHI / parts); }

void stackDown(lkWidget& owner, const Rect& area, const WidgetList& rows, double pad) {
    owner.call<lkWidgetLayouts>().fitVertically(area, rows, pad);
    // Centred after the fit, so the width used is the one the row ends up with.
    for (lkWidget* row : rows) row->setTransformX(area.center().x - widthOf(*row) / 2);
}

void fillBetween(lkSceneNode& picture, Piece header, Piece footer) {
    picture.setPosition(0, bottomOf(header));
    picture.setSize(widthOf(header), footer.bounds().y - bottomOf(header));
}

void placeAtSides(lkWidget& bar, Piece left, Piece right) {
    const Point center = bar.frame().center();
    // Dividing by the scale cancels it on screen. A bar 600 wide has a reach of 198 at full size
    // and 396 at scale 0.5, which again shows as 198.
    const double reach = 0.33 * bar.frame().width() / bar.transformScale();
    centerAt(left, center.x - reach, center.y);
    centerAt(right, center.x + reach, center.y);
}

Rect onStage(const lkSceneNode& node, Size size) {
    return Rect::between(node.localToGlobal({0, 0}), node.localToGlobal({size.width, size.height}));
}

} // namespace game
