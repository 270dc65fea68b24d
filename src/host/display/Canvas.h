#pragma once

#include <cstdint>

#include <cairo.h>

#include "host/runtime/Bitmap.h"
#include "host/runtime/Geometry.h"

// Helpers over cairo, for the sources of this folder only.
namespace host {

/// A context that draws straight into a bitmap's pixels.
class Canvas {
public:
    explicit Canvas(Bitmap& bitmap);
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;
    ~Canvas() { cairo_destroy(_context); }

    operator cairo_t*() const { return _context; }

private:
    cairo_t* _context;
};

class SavedState {
public:
    explicit SavedState(cairo_t* context) : _context(context) { cairo_save(context); }
    SavedState(const SavedState&) = delete;
    SavedState& operator=(const SavedState&) = delete;
    ~SavedState() { cairo_restore(_context); }

private:
    cairo_t* _context;
};

Matrix currentTransform(cairo_t* context);
/// Refuses a transform that flattens everything: it would put the context into an error state for good.
[[nodiscard]] bool concatenate(cairo_t* context, const Matrix& transform);
Rect clipBounds(cairo_t* context);

/// Red, green or blue of 0xRRGGBB (at shift 16, 8 or 0), from 0 to 1.
inline double channel(std::uint32_t color, int shift) { return (color >> shift & 0xFF) / 255.0; }
void setColor(cairo_t* context, std::uint32_t color, double alpha);
void fillRect(cairo_t* context, const Rect& rect, std::uint32_t color, double alpha);
/// Paints the bitmap with its corner at the origin.
void paintBitmap(cairo_t* context, const Bitmap& bitmap, double alpha, bool smooth);

Rect grown(const Rect& rect, double margin);
/// The smallest rectangle of whole pixels around it.
Rect wholePixels(const Rect& rect);

} // namespace host
