#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace host {
class TextField;
}

namespace lumenkit {

struct LogLine {
    /// The number column and the separator.
    std::string prefix;
    std::string text;
    std::optional<std::uint32_t> color;
};

/// Scrolls a text field through a log of any length by giving it only the lines around the place shown.
class LogView {
public:
    using Lines = std::deque<LogLine>;

    LogView(const Lines& lines, host::TextField& field) : _lines(lines), _field(field) {}

    /// The line at the top of the field.
    std::size_t top() const;
    /// Puts the line at the top, or as near to it as the end of the log allows.
    void scrollTo(std::size_t line) { show(line, 0); }
    void scrollToEnd() { show(_lines.size(), 0); }
    /// In rows on screen, of which a wrapped line has several.
    void scrollBy(int rows);

private:
    void show(std::size_t line, int rowsFurther);

    const Lines& _lines;
    host::TextField& _field;
    /// The first line that the field holds, and where each of its lines starts.
    std::size_t _first = 0;
    std::vector<std::size_t> _starts{0};
};

} // namespace lumenkit
