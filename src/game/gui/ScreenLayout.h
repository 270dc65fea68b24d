#pragma once

#include "game/gui/Layout.h"
#include "lumenkit/utils/lkWidgetLayouts.h"

/// What the menu screens' layouts have in common.
namespace game {

/// For a widget that is no screen: makes its frame the whole scene, in a screen's units.
void coverScene(lkWidget& widget);
/// The least gap between a screen's rows: one of that many parts of the golden share of its height.
double minimumPad(const lkFrame& screen, double parts = 40);
/// Stacks the rows down the area and centres each across it.
void stackDown(lkWidget& owner, const Rect& area, const WidgetList& rows, double pad);
/// Stretches a picture over the band between a header and a footer.
void fillBetween(lkSceneNode& picture, Piece header, Piece footer);
/// Puts two pieces near the ends of a bar. They keep their distance on screen when the bar is scaled down.
void placeAtSides(lkWidget& bar, Piece left, Piece right);
/// A rectangle of the node's own coordinates, on the stage.
Rect onStage(const lkSceneNode& node, Size size);

} // namespace game
