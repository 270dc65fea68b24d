/*
 * Keeps an object's mask, effects, listeners and revision, and renders it either straight to the
 * context or through a layer of its own. A mask is linked both ways: the object shares ownership
 * of it, and the mask points back with a plain pointer, so both ends must change together. Changes
 * climb through the parents, and cross from a mask to the object it clips.
 */
#include "host/display/DisplayObject.h"

#include "host/display/Canvas.h"
#include "host/display/Container.h"
#include "host/display/Effects.h"

namespace host {

DisplayObject::~DisplayObject() {
    // The mask may have other owners and live on, so its pointer back must not outlast this
    // object.
    if (!_mask) return;
    _mask->_masked = nullptr;
    _mask->changed();
}

Container* DisplayObject::parent() const { return static_cast<Container*>(SceneObject::parent()); }

void DisplayObject::setMask(std::shared_ptr<DisplayObject> mask) {
    // A mask that contains this object is refused: a change would climb to the mask and come back
    // down through _masked, round and round.
    if (mask == _mask || (mask && mask->contains(*this))) return;
    if (mask && mask->_masked) mask->_masked->setMask(nullptr);
    if (const auto previous = std::exchange(_mask, std::move(mask))) {
        // The link goes before the notice, because painted counts a linked mask as unseen.
        previous->_masked = nullptr;
        previous->changed();
    }
    if (_mask) {
        _mask->_masked = this;
        _mask->changed();
    }
    changed();
}

void DisplayObject::setTint(std::optional<Tint> tint) {
    _tint = tint;
    changed();
}

void DisplayObject::setDropShadow(std::optional<DropShadow> shadow) {
    _shadow = shadow;
    changed();
}

void DisplayObject::setBlendMode(BlendMode mode) {
    _blendMode = mode;
    changed();
}

Signal<PointerEvent&>& DisplayObject::on(PointerEventType type) {
    if (!_listeners) _listeners = std::make_unique<Listeners>();
    return (*_listeners)[static_cast<std::size_t>(type)];
}

void DisplayObject::notify(PointerEvent& event) {
    event.currentTarget = this;
    if (_listeners) on(event.type).emit(event);
}

void DisplayObject::changed() {
    const bool isPainted = painted();
    // The old state counts too, so hiding an object raises the revision once more, while moving
    // one that stays hidden does not.
    if (std::exchange(_wasPainted, isPainted) || isPainted) {
        ++_revision;
        if (DisplayObject* above = parent()) above->changed();
    }
    if (_masked) _masked->changed();
}

Rect DisplayObject::paintedBounds(const Matrix& transform) const {
    const Rect ink = inkBounds(transform);
    // The shadow's reach is in pixels, so it is added after the transform and does not scale with
    // the object.
    return _shadow ? grown(ink, shadowReach(*_shadow)) : ink;
}

void DisplayObject::render(cairo_t* context, double alpha) const {
    const SavedState saved(context);
    if (_mask) {
        // The inner state ends with this statement: the matrix goes back, the path stays for the
        // clip. A mask scaled to nothing leaves the path empty, which clips everything away.
        if (const SavedState inMask(context); concatenate(context, _mask->matrixTo(this))) _mask->trace(context);
        cairo_clip(context);
    }
    if (_tint || _shadow || _blendMode != BlendMode::normal)
        drawWithEffects(context, alpha);
    else
        draw(context, alpha);
}

void DisplayObject::drawWithEffects(cairo_t* context, double alpha) const {
    const Matrix transform = currentTransform(context);
    cairo_identity_matrix(context);
    const double reach = _shadow ? shadowReach(*_shadow) : 0;
    // Ink outside the clip can still cast a shadow into it, so the clip is widened by the shadow's
    // reach first.
    const Rect area = wholePixels(paintedBounds(transform).intersected(grown(clipBounds(context), reach)));
    if (area.empty()) return;

    Bitmap layer(static_cast<int>(area.width), static_cast<int>(area.height));
    if (const Canvas canvas(layer); concatenate(canvas, transform.then(Matrix::translation(-area.x, -area.y))))
        draw(canvas, 1);
    // The tint comes before the shadow, which keeps its own colour; the shade comes last, since it
    // leaves only black.
    if (_tint) applyTint(layer, *_tint);
    if (_shadow) addShadow(layer, *_shadow);
    if (_blendMode == BlendMode::multiply) turnIntoShade(layer);
    cairo_translate(context, area.x, area.y);
    paintBitmap(context, layer, alpha, false);
}

void DisplayObject::trace(cairo_t* context) const {
    const Rect area = localBounds();
    cairo_rectangle(context, area.x, area.y, area.width, area.height);
}

DisplayObject::Pick DisplayObject::pick(Point local) {
    if (!covers(local)) return {};
    return {true, _pointerEnabled ? this : nullptr};
}

bool DisplayObject::maskAdmits(Point local) const {
    if (!_mask) return true;
    const auto toMask = _mask->matrixTo(this).inverse();
    return toMask && _mask->covers(toMask->apply(local));
}

void drawInto(Bitmap& bitmap, const DisplayObject& object, const Matrix& transform) {
    if (const Canvas canvas(bitmap); concatenate(canvas, transform)) object.render(canvas, 1);
}

} // namespace host
