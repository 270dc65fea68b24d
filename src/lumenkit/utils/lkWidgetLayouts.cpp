/*
 * Lays widgets out along one axis; both directions share one body, and an Axis says which size to
 * read and which coordinate to set. Fitting settles the scales first, then measures what is shown
 * at those scales and shares the rest among the gaps, so the steps can't change places.
 */
#include "lumenkit/utils/lkWidgetLayouts.h"

namespace lumenkit {

struct lkWidgetLayouts::Axis {
    static const Axis x;
    static const Axis y;

    double size(lkWidget& widget) const { return (widget.frame().*frameSize)(); }
    double shownSize(lkWidget& widget) const { return size(widget) * widget.transformScale(); }
    void place(lkWidget& widget, double position) const { (widget.*setPosition)(position); }

    // Each widget is centred by itself, so several end up over one another. One that is too long
    // sticks out evenly: 120 in 100 starts at -10.
    void center(double length, const WidgetList& widgets) const {
        for (lkWidget* widget : widgets) place(*widget, (length - shownSize(*widget)) / 2);
    }

    /// Scales the widgets so that they leave `pads` of the length free, as far as they may be scaled.
    void shrink(double length, double pads, const WidgetList& widgets) const {
        // These sizes leave out the transform scale, so a second layout does not shrink the result
        // of the first. With length 100, pads 10, fixed 30 and scalable 80, room is 60 and own is
        // 0.75.
        double fixed = 0;
        double scalable = 0;
        for (lkWidget* widget : widgets) (widget->layoutScaleWeight > 0 ? scalable : fixed) += size(*widget);

        const double tightest = fixed + scalable / 2;
        const bool squeezed = tightest > length;
        const double room = length - fixed - pads;
        // Where the gaps alone use up the room, they give way: half size is known to fit.
        const double own = squeezed || room < 0 ? 0.5 : scalable > room ? room / scalable : 1;
        // When even half size is too long, widgets without a weight shrink too: fixed 80 and
        // scalable 80 come to 120, so with length 100 and pads 10 all are scaled by a further
        // 0.75.
        const double shared = squeezed && tightest > 0 ? std::max(0.0, length - pads) / tightest : 1;
        for (lkWidget* widget : widgets) widget->setTransformScale((widget->layoutScaleWeight > 0 ? own : 1) * shared);
    }

    double (lkFrame::*frameSize)() const;
    void (lkWidget::*setPosition)(double);
};

const lkWidgetLayouts::Axis lkWidgetLayouts::Axis::x{&lkFrame::width, &lkWidget::setTransformX};
const lkWidgetLayouts::Axis lkWidgetLayouts::Axis::y{&lkFrame::height, &lkWidget::setTransformY};

std::optional<Rect> lkWidgetLayouts::fitVertically(const LayoutArea& area, const WidgetList& widgets,
                                                   double minimumPad) {
    if (widgets.size() < 2) return std::nullopt;
    return Rect{0, 0, area.height, fit(Axis::y, area.y, area.height, widgets, minimumPad)};
}

std::optional<Rect> lkWidgetLayouts::fitHorizontally(const LayoutArea& area, const WidgetList& widgets,
                                                     double minimumPad) {
    if (widgets.size() < 2) return std::nullopt;
    return Rect{0, 0, fit(Axis::x, area.x, area.width, widgets, minimumPad), area.width};
}

void lkWidgetLayouts::centerHorizontally(const LayoutArea& area, const WidgetList& widgets) {
    Axis::x.center(area.width, widgets);
}

void lkWidgetLayouts::centerVertically(const LayoutArea& area, const WidgetList& widgets) {
    Axis::y.center(area.height, widgets);
}

double lkWidgetLayouts::fit(const Axis& axis, double start, double length, const WidgetList& widgets,
                            double minimumPad) {
    double padUnits = 0;
    for (const lkWidget* widget : widgets) padUnits += widget->layoutPadScale;
    axis.shrink(length, minimumPad * padUnits, widgets);

    double shown = 0;
    for (lkWidget* widget : widgets) shown += axis.shownSize(*widget);
    // Without pad units the widgets stand flush from the start.
    const double gap = padUnits == 0 ? 0 : (length - shown) / padUnits;
    // The slack keeps a gap that is exactly the minimum from rounding the other way.
    if (std::floor(gap + 0.5 + 1e-9) < std::floor(minimumPad + 0.5)) {
        // Both are rounded first: with a minimum of 10, a gap of 9.5 passes and 9.4 is logged. The
        // layout goes on either way.
        logWarning("minimum spacing did not work:", gap, minimumPad, length, shown, padUnits);
    }

    // For length 100, sizes 20 and 30 and pad scales of 1, the gap is 25: the widgets start at 25
    // and 70, and the last ends at 100.
    double position = start;
    for (lkWidget* widget : widgets) {
        position += gap * widget->layoutPadScale;
        axis.place(*widget, position);
        position += axis.shownSize(*widget);
    }
    return position;
}

} // namespace lumenkit
