/*
 * Wraps cairo for drawing into and from the game's bitmaps. Surfaces are laid directly over a
 * bitmap's pixels without copying, so the bitmap must live as long as anything that draws with it.
 * The remaining functions work on a context's transform, clip and colour, or round rectangles for
 * it.
 */
#include "host/display/Canvas.h"

#include <memory>

namespace host {

namespace {

auto surfaceOver(const Bitmap& bitmap) {
    // cairo has no read-only surfaces; it writes only to the one that a context targets.
    auto* bytes = reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(bitmap.pixels().data()));
    return std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)>(
        cairo_image_surface_create_for_data(bytes, CAIRO_FORMAT_ARGB32, bitmap.width(), bitmap.height(),
                                            bitmap.width() * 4),
        cairo_surface_destroy);
}

} // namespace

// The temporary surface is released at the end of this line; the context holds its own reference
// to it.
Canvas::Canvas(Bitmap& bitmap) : _context(cairo_create(surfaceOver(bitmap).get())) {}

Matrix currentTransform(cairo_t* context) {
    cairo_matrix_t m;
    cairo_get_matrix(context, &m);
    return {m.xx, m.yx, m.xy, m.yy, m.x0, m.y0};
}

bool concatenate(cairo_t* context, const Matrix& transform) {
    const Matrix total = transform.then(currentTransform(context));
    // cairo puts a context into a lasting error state when given a matrix without an inverse, such
    // as a scale of 0. So the context is left as it was, and false tells the caller that nothing
    // would be visible.
    if (!total.inverse()) return false;
    const cairo_matrix_t m{total.a, total.b, total.c, total.d, total.tx, total.ty};
    cairo_set_matrix(context, &m);
    return true;
}

Rect clipBounds(cairo_t* context) {
    Point min;
    Point max;
    cairo_clip_extents(context, &min.x, &min.y, &max.x, &max.y);
    return Rect::between(min, max);
}

void setColor(cairo_t* context, std::uint32_t color, double alpha) {
    cairo_set_source_rgba(context, channel(color, 16), channel(color, 8), channel(color, 0), alpha);
}

void fillRect(cairo_t* context, const Rect& rect, std::uint32_t color, double alpha) {
    setColor(context, color, alpha);
    cairo_rectangle(context, rect.x, rect.y, rect.width, rect.height);
    cairo_fill(context);
}

void paintBitmap(cairo_t* context, const Bitmap& bitmap, double alpha, bool smooth) {
    if (bitmap.empty()) return;
    const SavedState saved(context);
    cairo_rectangle(context, 0, 0, bitmap.width(), bitmap.height());
    // Painting fills the whole clip, and the padding set below would smear the edge pixels across
    // it; this keeps the paint within the bitmap.
    cairo_clip(context);
    cairo_set_source_surface(context, surfaceOver(bitmap).get(), 0, 0);
    // Padding keeps the edges of a scaled picture from fading out.
    cairo_pattern_set_extend(cairo_get_source(context), CAIRO_EXTEND_PAD);
    cairo_pattern_set_filter(cairo_get_source(context), smooth ? CAIRO_FILTER_GOOD : CAIRO_FILTER_NEAREST);
    cairo_paint_with_alpha(context, alpha);
}

Rect grown(const Rect& rect, double margin) {
    return {rect.x - margin, rect.y - margin, rect.width + 2 * margin, rect.height + 2 * margin};
}

Rect wholePixels(const Rect& rect) {
    // Checked first, because rounding outwards would turn an empty rectangle at 0.5 into a whole
    // pixel. Otherwise a span from 0.5 to 2.2 becomes 0 to 3, so no partly covered pixel is lost.
    if (rect.empty()) return {};
    return Rect::between({std::floor(rect.x), std::floor(rect.y)}, {std::ceil(rect.right()), std::ceil(rect.bottom())});
}

} // namespace host
