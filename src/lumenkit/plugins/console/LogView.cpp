/*
 * Holds only a window of log lines in the text field and rebuilds it on every move. _starts[i] is
 * the character offset of log line _first + i; show rewrites both together with the text, and top
 * reads them to map the scroll position back to a log line.
 */
#include "lumenkit/plugins/console/LogView.h"

#include "host/display/TextField.h"

namespace lumenkit {

// Picks the last line starting at or above the scroll row. With _first 40, line starts at rows 1,
// 2 and 5 and scroll 4, it answers 41.
std::size_t LogView::top() const {
    const auto below = std::ranges::upper_bound(_starts, _field.scroll(), {},
                                                [this](std::size_t start) { return _field.lineOf(start); });
    return _first + (below - _starts.begin()) - 1;
}

void LogView::scrollBy(int rows) {
    const std::size_t line = top();
    // Carries over the rows already scrolled into a wrapped top line.
    show(line, _field.scroll() - _field.lineOf(_starts[line - _first]) + rows);
}

void LogView::show(std::size_t line, int rowsFurther) {
    // Every line takes at least one row, so this many on each side fill the field wherever it comes to rest.
    const std::size_t margin = _field.visibleLines() + std::abs(rowsFurther);
    line = std::min(line, _lines.size());
    _first = line - std::min(line, margin);
    _starts = {0};
    _field.setText("");
    for (std::size_t i = _first; i < std::min(line + margin, _lines.size()); ++i) {
        if (i > _first) {
            _field.appendText("\n");
            _starts.push_back(_field.length());
        }
        _field.appendText(_lines[i].prefix);
        const std::size_t begin = _field.length();
        _field.appendText(_lines[i].text);
        if (_lines[i].color) _field.addRun({begin, _field.length(), _lines[i].color});
    }
    const std::size_t start = line < _lines.size() ? _starts[line - _first] : _field.length();
    _field.setScroll(_field.lineOf(start) + rowsFurther);
}

} // namespace lumenkit
