/*
 * Places nodes, widgets and popup buttons by the same arithmetic. `Piece` visits the pointer it
 * holds, and the overloads of `boundsOf` and `move` supply what differs between the kinds. The
 * centring functions read those bounds and move the top-left corner, and the remaining helpers
 * make nodes for an owner or show and hide it.
 */
#include "game/gui/Layout.h"

#include "game/gui/PopupButton.h"
#include "lumenkit/plugins/gpu/nodes/lkGpuSpriteNode.h"
#include "lumenkit/plugins/gpu/nodes/lkGpuTextNode.h"
#include "lumenkit/render/nodes/lkShapeNode.h"

namespace game {

namespace {

Rect boundsOf(const lkSceneNode& node) { return {node.x(), node.y(), node.width(), node.height()}; }
Rect boundsOf(const PopupButton& button) { return button.bounds(); }
Rect boundsOf(lkWidget& widget) {
    const double scale = widget.transformScale();
    // The frame is in the widget's own units, so a frame 200 wide at scale 0.5 has bounds 100
    // wide.
    return {widget.transformX(), widget.transformY(), widget.frame().width() * scale, widget.frame().height() * scale};
}

void move(auto& target, double x, double y) { target.setPosition(x, y); }
// Overload resolution prefers this to the template above for a widget, which is placed by its
// transform.
void move(lkWidget& widget, double x, double y) { widget.setTransformPosition(x, y); }

} // namespace

Rect Piece::bounds() const {
    return std::visit([](auto* target) { return boundsOf(*target); }, _target);
}

void Piece::moveTo(double x, double y) const {
    std::visit([&](auto* target) { move(*target, x, y); }, _target);
}

void centerAcross(Piece piece, const lkFrame& frame, double top) {
    // A piece 100 wide in a frame 500 wide gets its left edge at 200. Only the frame's size
    // counts, so the result is in the frame's own coordinates.
    piece.moveTo((frame.width() - widthOf(piece)) / 2, top);
}

void centerAcrossAt(Piece piece, const lkFrame& frame, double middle) { centerAt(piece, frame.width() / 2, middle); }

void centerDown(Piece piece, const lkFrame& frame, double left) {
    piece.moveTo(left, (frame.height() - heightOf(piece)) / 2);
}

void centerIn(Piece piece, const lkFrame& frame) { centerAcrossAt(piece, frame, frame.height() / 2); }

void centerAt(Piece piece, double x, double y) {
    const Rect bounds = piece.bounds();
    // For a middle at (100, 50), a piece of 40 by 20 has its corner put at (80, 40).
    piece.moveTo(x - bounds.width / 2, y - bounds.height / 2);
}

void centerOn(Piece piece, Piece other) {
    // Reads where the other piece is now, so that one must be placed first, and in the same
    // coordinates. Later moves are not followed.
    const Point center = other.bounds().center();
    centerAt(piece, center.x, center.y);
}

lkGpuSpriteNode& addPicture(lkActor& owner, std::string_view texture) {
    return owner.create<lkGpuSpriteNode>().usingTextureFromLibrary(texture).attach();
}

lkGpuTextNode& addText(lkActor& owner, Size box, std::string_view text, const lkGpuTextFormat& format) {
    return owner.create<lkGpuTextNode>().setup(box, text, format).attach();
}

lkShapeNode& addHitArea(lkActor& owner, Size size) {
    return owner.create<lkShapeNode>().drawRect(size.width, size.height, 0, 0).attach();
}

lkWidget& addSpacer(lkActor& owner, Size size) {
    auto& spacer = owner.create<lkWidget>();
    spacer.frame().setSize(size);
    return spacer;
}

void setShown(lkActor& actor, bool shown) {
    actor.transform().setVisible(shown);
    actor.gpuTransform().setVisible(shown);
}

} // namespace game
