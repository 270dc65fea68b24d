#pragma once

#include "host/display/DisplayObject.h"
#include "host/runtime/Bitmap.h"

namespace host {

void applyTint(Bitmap& bitmap, const Tint& tint);

/// How far past the object its shadow can fall.
double shadowReach(const DropShadow& shadow);
void addShadow(Bitmap& bitmap, const DropShadow& shadow);

/// Replaces each pixel by the translucent black that darkens as much as multiplying by it would.
void turnIntoShade(Bitmap& bitmap);

} // namespace host
