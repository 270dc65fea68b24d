/*
 * Draws a tree of parts at a given frame through cairo. Each part turns the frame into a pose,
 * hands frame, alpha and morph down to its children by value, and fills, clips and strokes its
 * shape around them. Cached parts are drawn into a group whose pixels stay in _layers under the
 * part's address, so the tree must not move while the painter is in use.
 */
#include "host/display/clip/ClipPainter.h"

#include <algorithm>
#include <cmath>

#include "host/display/Canvas.h"

namespace host::clip {
namespace {

// Blends two neighbouring forms point by point: with three forms, a morph of 1.25 mixes forms[1]
// and forms[2] at 75 to 25. The steps come from one form alone, which works because parseForms
// insists on equal steps. There must be at least one form.
void trace(cairo_t* context, const Shape& shape, double morph) {
    const double position = std::clamp(morph, 0.0, static_cast<double>(shape.forms.size() - 1));
    const Outline& from = shape.forms[static_cast<std::size_t>(position)];
    const Outline& to = shape.forms[static_cast<std::size_t>(std::ceil(position))];
    const double blend = position - std::floor(position);

    std::size_t index = 0;
    const auto next = [&] {
        const Point point = from.points[index] * (1 - blend) + to.points[index] * blend;
        ++index;
        return point;
    };
    cairo_new_path(context);
    for (const Outline::Step step : from.steps) {
        if (step == Outline::Step::close) {
            cairo_close_path(context);
        } else if (step == Outline::Step::curve) {
            const Point first = next(), second = next(), end = next();
            cairo_curve_to(context, first.x, first.y, second.x, second.y, end.x, end.y);
        } else {
            const Point end = next();
            (step == Outline::Step::move ? cairo_move_to : cairo_line_to)(context, end.x, end.y);
        }
    }
}

cairo_pattern_t* createGradient(const Paint& paint) {
    if (paint.kind == Paint::Kind::linear) {
        return cairo_pattern_create_linear(paint.from.x, paint.from.y, paint.to.x, paint.to.y);
    }
    // A pattern matrix leads from user space to the pattern, so this one moves the centre to the
    // origin and stretches y until the ellipse is a circle. With radii 20 and 10, squash is 2, and
    // a point 10 below the centre lands at 20, on the circle's edge.
    cairo_pattern_t* gradient = cairo_pattern_create_radial(0, 0, 0, 0, 0, paint.to.x);
    const double squash = paint.to.x / paint.to.y;
    const cairo_matrix_t toCircle{1, 0, 0, squash, -paint.from.x, -paint.from.y * squash};
    cairo_pattern_set_matrix(gradient, &toCircle);
    return gradient;
}

void setSource(cairo_t* context, const Paint& paint, double alpha) {
    if (paint.kind == Paint::Kind::solid) {
        const Color& color = paint.stops.front().color;
        cairo_set_source_rgba(context, color.red, color.green, color.blue, color.alpha * alpha);
        return;
    }
    cairo_pattern_t* gradient = createGradient(paint);
    for (const auto& [offset, color] : paint.stops) {
        cairo_pattern_add_color_stop_rgba(gradient, offset, color.red, color.green, color.blue, color.alpha * alpha);
    }
    cairo_set_source(context, gradient);
    // The context holds its own reference by now, so this gives up only ours.
    cairo_pattern_destroy(gradient);
}

} // namespace

void ClipPainter::paint(cairo_t* context, const Part& root, double frame, double alpha) {
    const SavedState saved(context);
    cairo_set_line_cap(context, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(context, CAIRO_LINE_JOIN_ROUND);
    cairo_set_fill_rule(context, CAIRO_FILL_RULE_WINDING);
    paintPart(context, root, {frame, alpha, 0});
}

void ClipPainter::paintPart(cairo_t* context, const Part& part, Inherited state) {
    // Visibility goes by the parent's frame; the delay shifts only the pose and the children.
    if (!part.visible.contains(state.frame)) return;
    state.frame -= part.delay;
    const Pose pose = part.poseAt(state.frame);
    state.alpha *= std::clamp(pose[Property::alpha], 0.0, 1.0);
    state.morph += pose[Property::morph];
    // The negated test also stops a NaN alpha.
    if (!(state.alpha > 0.004)) return;

    const SavedState saved(context);
    if (!concatenate(context, pose.matrix(part.pivot))) return;
    if (part.glows) cairo_set_operator(context, CAIRO_OPERATOR_ADD);
    if (part.cached) {
        paintCached(context, part, state);
    } else {
        paintContent(context, part, state, pose[Property::show]);
    }
}

void ClipPainter::paintCached(cairo_t* context, const Part& part, const Inherited& state) {
    Layer& layer = _layers[&part];
    if (!layer.pixels || layer.transform != currentTransform(context) || layer.area != clipBounds(context)) {
        cairo_push_group(context);
        // Content overlaps normally inside the group. A glow's ADD is back once the group is
        // popped, and applies to the finished pixels.
        cairo_set_operator(context, CAIRO_OPERATOR_OVER);
        // Default state goes in, not the inherited one, so the pixels hold frame 0 and stay good
        // as the frame moves on; alpha is applied when they are painted.
        paintContent(context, part, {}, part.rest[Property::show]);
        layer.pixels.reset(cairo_pop_group(context));
        layer.transform = currentTransform(context);
        layer.area = clipBounds(context);
    }
    cairo_set_source(context, layer.pixels.get());
    cairo_paint_with_alpha(context, state.alpha);
}

void ClipPainter::paintContent(cairo_t* context, const Part& part, const Inherited& state, double show) {
    const auto paintChildren = [&] {
        for (std::size_t i = 0; i < part.children.size(); ++i) {
            // Unless all are shown, the index must match exactly: 1 paints the second child alone,
            // 1.5 paints none.
            if (show == Pose::showAll || show == static_cast<double>(i)) paintPart(context, part.children[i], state);
        }
    };
    if (!part.shape) {
        paintChildren();
        return;
    }

    const Shape& shape = *part.shape;
    trace(context, shape, state.morph);
    if (shape.fill) {
        setSource(context, *shape.fill, state.alpha);
        cairo_fill_preserve(context);
    }
    if (!part.children.empty()) {
        cairo_save(context);
        cairo_clip(context);
        paintChildren();
        cairo_restore(context);
        // cairo_clip used up the path and cairo_restore does not bring it back, so the stroke
        // needs a new one. Stroking last puts the outline over the children's clipped edges.
        trace(context, shape, state.morph);
    }
    if (shape.stroke) {
        setSource(context, *shape.stroke, state.alpha);
        cairo_set_line_width(context, shape.strokeWidth);
        cairo_stroke(context);
    }
    cairo_new_path(context);
}

} // namespace host::clip
