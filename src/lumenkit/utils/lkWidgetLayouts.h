#pragma once

#include <ranges>

#include "lumenkit/IScript.h"
#include "lumenkit/lkWidget.h"

namespace lumenkit {

/// Widgets in order: `{_header, *paper, _footer}`, or any range of links or pointers.
class WidgetList {
public:
    struct Entry {
        Entry(lkWidget& widget) : widget(&widget) {}
        Entry(lkWidget* widget) : widget(widget) {}
        template <class T>
        Entry(const Link<T>& link) : Entry(*link) {}

        lkWidget* widget;
    };

    WidgetList() = default;
    WidgetList(std::initializer_list<Entry> entries) { addAll(entries); }
    WidgetList(const std::ranges::range auto& entries) { addAll(entries); }

    void add(Entry entry) { _widgets.push_back(entry.widget); }
    std::size_t size() const { return _widgets.size(); }
    auto begin() const { return _widgets.begin(); }
    auto end() const { return _widgets.end(); }

private:
    void addAll(const auto& entries) {
        for (const auto& entry : entries) add(entry);
    }

    std::vector<lkWidget*> _widgets;
};

/// Where widgets are laid out: a frame, or a rectangle.
struct LayoutArea : Rect {
    LayoutArea(const Rect& rect) : Rect(rect) {}
    LayoutArea(const lkFrame& frame) : Rect{0, 0, frame.width(), frame.height()} {}
    LayoutArea(const Link<lkFrame>& frame) : LayoutArea(*frame) {}
};

/// Stacks widgets along one axis: `call<lkWidgetLayouts>().fitVertically(frame(), {_header, _board}, pad)`.
/// Those with a `layoutScaleWeight` shrink if they must, and the space left goes before each by its `layoutPadScale`.
class lkWidgetLayouts final : public IScript {
public:
    // Each answers the extent used; with fewer than two widgets, nothing, and nothing changes.
    std::optional<Rect> fitVertically(const LayoutArea& area, const WidgetList& widgets, double minimumPad = 0);
    std::optional<Rect> fitHorizontally(const LayoutArea& area, const WidgetList& widgets, double minimumPad = 0);

    // These read only the area's size.
    void centerHorizontally(const LayoutArea& area, const WidgetList& widgets);
    void centerVertically(const LayoutArea& area, const WidgetList& widgets);

private:
    struct Axis;

    /// Answers where the last widget ends.
    double fit(const Axis& axis, double start, double length, const WidgetList& widgets, double minimumPad);
};

} // namespace lumenkit
