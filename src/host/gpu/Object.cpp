/*
 * Carries paint state down the tree and news of changes up it. Each object combines its matrix,
 * alpha and blend with its parent's before it paints its content.
 */
#include "host/gpu/Object.h"

#include "host/gpu/Text.h"

namespace host::gpu {

double PaintState::localDensity() const {
    // The longer of the two transformed axes decides: scales of 2 and 3 at density 2 give 6.
    return density * std::max(std::hypot(toStage.a, toStage.b), std::hypot(toStage.c, toStage.d));
}

void Painter::paintText(const Text& text, const PaintState& state) { paint(text.mesh(state), state); }

void Object::paint(Painter& painter, const PaintState& parent) const {
    if (!visible() || alpha() == 0 || scaleX() == 0 || scaleY() == 0) return;
    paintContent(painter, {matrix().then(parent.toStage), parent.alpha * alpha(),
                           _blend == Blend::inherit ? parent.blend : _blend, parent.clip, parent.density});
}

void Object::changed() {
    // An ancestor that knows of this frame's changes already told those above it.
    for (Object* object = this; object && object->_changedBefore != _clock;
         object = static_cast<Object*>(object->parent())) {
        object->_changedBefore = _clock;
        // The flag is cleared first, so a container forgets once for each time it kept something.
        if (std::exchange(object->_keepsPainting, false)) object->forgetPainting();
    }
}

} // namespace host::gpu
