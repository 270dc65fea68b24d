#pragma once

#include <variant>

#include "game/Game.h"
#include "lumenkit/lkWidget.h"

namespace lumenkit {
class lkGpuAnimatedSpriteNode;
class lkGpuSpriteNode;
class lkGpuTextNode;
class lkShapeNode;
struct lkGpuTextFormat;
} // namespace lumenkit

namespace game {

class PopupButton;

/// Whatever a layout can place, by its top-left corner and its shown size: a node, a widget or a popup button.
class Piece {
public:
    Piece(lkSceneNode& node) : _target(&node) {}
    Piece(lkWidget& widget) : _target(&widget) {}
    Piece(PopupButton& button) : _target(&button) {}
    template <class T>
    Piece(const Link<T>& link) : Piece(*link) {}

    Rect bounds() const;
    void moveTo(double x, double y) const;

private:
    std::variant<lkSceneNode*, lkWidget*, PopupButton*> _target;
};

inline double widthOf(Piece piece) { return piece.bounds().width; }
inline double heightOf(Piece piece) { return piece.bounds().height; }
inline double rightOf(Piece piece) { return piece.bounds().right(); }
inline double bottomOf(Piece piece) { return piece.bounds().bottom(); }

/// In the middle of a frame's width, its top at `top`.
void centerAcross(Piece piece, const lkFrame& frame, double top);
/// In the middle of a frame's width, its middle at `middle`.
void centerAcrossAt(Piece piece, const lkFrame& frame, double middle);
/// In the middle of a frame's height, its left edge at `left`.
void centerDown(Piece piece, const lkFrame& frame, double left);
void centerIn(Piece piece, const lkFrame& frame);
void centerAt(Piece piece, double x, double y);
void centerOn(Piece piece, Piece other);

// Each makes a node that belongs to the owner, and attaches it on top of what the owner shows so far.
lkGpuSpriteNode& addPicture(lkActor& owner, std::string_view texture);
lkGpuTextNode& addText(lkActor& owner, Size box, std::string_view text, const lkGpuTextFormat& format);
/// An invisible rectangle for presses.
lkShapeNode& addHitArea(lkActor& owner, Size size);
/// An empty widget, which keeps a place in `lkWidgetLayouts`.
lkWidget& addSpacer(lkActor& owner, Size size);

/// In both trees, so a hidden widget takes no presses.
void setShown(lkActor& actor, bool shown);

} // namespace game
