#pragma once

#include <memory>
#include <span>
#include <string_view>

#include "host/display/DisplayObject.h"
#include "host/display/text/TextStyle.h"

namespace host {

/// The font families on the device, sorted.
std::vector<std::string> deviceFonts();

/// Fonts found, opened and shaped with once, on a worker, for the thread that lays text out: the first layout in each
/// style otherwise costs a frame a millisecond or two. Each thread has fonts of its own, so these are handed over.
class WarmFonts {
public:
    /// Lays `sample` out in each style, with fonts of its own.
    WarmFonts(std::span<const TextStyle> styles, std::string_view sample);

    /// Makes them this thread's fonts. A layout made before keeps the fonts it was made with.
    void adopt() const;

private:
    std::shared_ptr<void> _fonts;
};

/// A text shaped and broken into lines, with its corner at the origin. Positions count characters.
class TextLayout {
public:
    struct Options {
        /// What the lines are aligned in; none for the longest line.
        std::optional<double> width;
        bool wrap = false;
        AntiAlias antiAlias;
        /// A word too long for a line is cut, rather than left to stick out.
        bool cutsWords = true;
    };

    TextLayout(std::u32string_view text, const TextStyle& style, std::span<const TextRun> runs, const Options& options);
    ~TextLayout();

    Size size() const { return _size; }
    int lineCount() const { return static_cast<int>(_lines.size()); }
    /// From the top of one line to the top of the next.
    double linePitch() const { return _firstLine.height; }
    const LineMetrics& firstLine() const { return _firstLine; }

    int lineOf(std::size_t position) const;
    /// A rectangle without width, before the character.
    Rect caretAt(std::size_t position) const;
    std::size_t positionAt(Point point) const;
    /// One rectangle for each line of the range.
    std::vector<Rect> rectsOf(std::size_t begin, std::size_t end) const;

    void draw(cairo_t* context, int firstLine, int count) const;

private:
    struct Line {
        std::size_t begin;
        std::size_t end;
        double x;
    };
    struct Shaped;

    void measure(const TextStyle& style, const Options& options);
    Rect caretOn(int line, std::size_t position) const;

    std::unique_ptr<Shaped> _shaped;
    std::vector<Line> _lines;
    LineMetrics _firstLine;
    Size _size;
    double _emboldening;
};

} // namespace host
