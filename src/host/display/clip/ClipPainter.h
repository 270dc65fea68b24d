#pragma once

#include <map>
#include <memory>

#include <cairo.h>

#include "host/display/clip/ClipData.h"

namespace host::clip {

/// Draws the frames of one clip, and keeps the pixels of its cached parts.
class ClipPainter {
public:
    void paint(cairo_t* context, const Part& root, double frame, double alpha);

private:
    using Pattern = std::unique_ptr<cairo_pattern_t, decltype(&cairo_pattern_destroy)>;

    /// What a part takes over from its parents.
    struct Inherited {
        double frame = 0;
        double alpha = 1;
        double morph = 0;
    };

    /// A cached part's pixels, good for as long as it lands on the same pixels of the target.
    struct Layer {
        Matrix transform;
        Rect area;
        Pattern pixels{nullptr, cairo_pattern_destroy};
    };

    void paintPart(cairo_t* context, const Part& part, Inherited state);
    void paintCached(cairo_t* context, const Part& part, const Inherited& state);
    void paintContent(cairo_t* context, const Part& part, const Inherited& state, double show);

    std::map<const Part*, Layer> _layers;
};

} // namespace host::clip
