/*
 * Passes drawing, hit tests and change notices through a subtree, moving between a parent's and a
 * child's coordinates on the way. Drawing takes the children first to last, so later ones lie on
 * top; picking goes backwards, to meet the topmost first. A change refreshes a cached flag for
 * ink, which painted reads without a walk.
 */
#include "host/display/Container.h"

#include <ranges>

#include "host/display/Canvas.h"

namespace host {

namespace {

/// The parent's point in the child's coordinates; none for a child that is hidden or scaled to nothing.
std::optional<Point> pointIn(const DisplayObject& child, Point point) {
    if (!child.visible()) return std::nullopt;
    const auto inverse = child.matrix().inverse();
    if (!inverse) return std::nullopt;
    return inverse->apply(point);
}

} // namespace

void Container::draw(cairo_t* context, double alpha) const {
    for (const auto& child : children()) {
        if (!child->painted()) continue;
        const SavedState saved(context);
        if (concatenate(context, child->matrix())) child->render(context, alpha * child->alpha());
    }
}

bool Container::covers(Point local) const {
    return coversItself(local) || std::ranges::any_of(children(), [&](const auto& child) {
               const auto point = pointIn(*child, local);
               return point && child->covers(*point);
           });
}

Rect Container::inkBounds(const Matrix& transform) const {
    Rect all;
    for (const auto& child : children())
        if (child->painted()) all = all.united(child->paintedBounds(child->matrix().then(transform)));
    return all;
}

// The path is not part of cairo's saved state, so the children's outlines outlive each restore and
// gather into one path.
void Container::trace(cairo_t* context) const {
    for (const auto& child : children()) {
        const SavedState saved(context);
        if (child->visible() && concatenate(context, child->matrix())) child->trace(context);
    }
}

DisplayObject::Pick Container::pick(Point local) {
    if (!pointerEnabled() && !_pointerChildren) return {};
    bool covered = false;
    for (const auto& child : std::views::reverse(children())) {
        const auto point = pointIn(*child, local);
        if (!point || child->_masked) continue;
        const Pick found = child->pick(*point);
        if (!found.covered || !child->maskAdmits(*point)) continue;
        // A child without a target is noted and the search goes on beneath it: a label with its
        // pointer off, lying over a button, lets the button win. If nothing beneath has a target
        // either, the container answers for it.
        if (found.target && _pointerChildren) return found;
        covered = true;
    }
    if (!covered && !coversItself(local)) return {};
    return {true, pointerEnabled() ? this : nullptr};
}

// A child that was never seen, coming or going, leaves the picture as it was.
void Container::childCameOrWent(const DisplayObject& child) {
    if (child._wasPainted || child.painted()) changed();
}

void Container::changed() {
    // The flag must be fresh before the base class runs, because painted reads it through hasInk.
    _childrenHaveInk = std::ranges::any_of(children(), [](const auto& child) { return child->painted(); });
    DisplayObject::changed();
}

} // namespace host
