/*
 * Holds the text, its styled runs and the box, and measures and paints them through a `TextLayout`
 * that is built on first need and then kept. Setters that alter text, style, options or box end in
 * `relayout`, which drops the kept layout, pulls anchor and caret back into the text and refits an
 * auto-sized box. A change to the layout's inputs that skipped `relayout` would leave queries and
 * `draw` working on the old text.
 */
#include "host/display/TextField.h"

#include "host/display/Canvas.h"
#include "host/display/text/Characters.h"
#include "host/display/text/Markup.h"
#include "host/display/text/TextLayout.h"

namespace host {

namespace {

constexpr std::uint32_t selectionColor = 0x3D8BFF;
constexpr double selectionAlpha = 0.5;

} // namespace

TextField::TextField() { setCursor(Cursor::text); }

TextField::~TextField() = default;

std::string TextField::text() const { return toUtf8(_text); }

std::string TextField::shownText() const { return toUtf8(shown()); }

// One dot stands for each character, so anchor, caret and layout positions mean the same in the
// hidden and the real text.
std::u32string TextField::shown() const { return _options.password ? std::u32string(length(), U'•') : _text; }

void TextField::setText(std::string_view text) {
    _text.clear();
    _runs.clear();
    _scrollX = 0;
    appendText(text);
}

void TextField::setMarkup(std::string_view markup) {
    StyledText parsed = parseMarkup(markup);
    _text = std::move(parsed.text);
    _runs = std::move(parsed.runs);
    relayout();
}

void TextField::appendText(std::string_view text) {
    _text += fromUtf8(text);
    relayout();
}

void TextField::setStyle(TextStyle style) {
    _style = std::move(style);
    _runs.clear();
    relayout();
}

void TextField::addRun(const TextRun& run) {
    // An equal run is moved to the end rather than stored twice, so it wins again over those added
    // since.
    std::erase(_runs, run);
    _runs.push_back(run);
    relayout();
}

void TextField::setOptions(FieldOptions options) {
    _options = std::move(options);
    setCursor(takesFocus() ? Cursor::text : Cursor::arrow);
    relayout();
}

double TextField::sizingAnchor() const {
    return _options.autoSize == AutoSize::right ? 1 : _options.autoSize == AutoSize::center ? 0.5 : 0;
}

void TextField::setWidth(double width) {
    _box.width = std::max(0.0, width);
    relayout();
}

void TextField::setHeight(double height) {
    _box.height = std::max(0.0, height);
    relayout();
}

Size TextField::textSize() const { return _text.empty() ? Size{} : layout().size(); }

LineMetrics TextField::firstLineMetrics() const { return layout().firstLine(); }

int TextField::lineCount() const { return layout().lineCount(); }

int TextField::lineOf(std::size_t position) const { return layout().lineOf(position); }

int TextField::visibleLines() const {
    constexpr double mostLines = 1e6;
    // The last line needs no leading below it, so one leading is added back: height 50, leading 2
    // and pitch 16 give (50 - 4 + 2) / 16 = 3 lines.
    const double fitting = (_box.height - 2 * gutter + _style.leading) / layout().linePitch();
    // The small addition keeps a quotient such as 2.9999999 from being cut to 2.
    return static_cast<int>(std::clamp(fitting + 1e-6, 1.0, mostLines));
}

// The stored line may lie past the end once the text shrinks or the box grows, so it is limited on
// reading.
int TextField::scroll() const { return std::min(_scroll, maxScroll()); }

int TextField::maxScroll() const { return std::max(0, lineCount() - visibleLines()); }

void TextField::setScroll(int line) {
    _scroll = std::clamp(line, 0, maxScroll());
    changed();
}

const TextLayout& TextField::layout() const {
    if (!_layout) {
        TextLayout::Options options{.wrap = _options.wordWrap, .antiAlias = _options.antiAlias};
        if (!widthFollowsText()) options.width = _box.width - 2 * gutter;
        _layout = std::make_unique<TextLayout>(shown(), _style, _runs, options);
    }
    return *_layout;
}

Point TextField::textOrigin() const { return {gutter - _scrollX, gutter - scroll() * layout().linePitch()}; }

void TextField::relayout() {
    _layout.reset();
    _anchor = std::min(_anchor, length());
    _caret = std::min(_caret, length());
    if (_options.autoSize != AutoSize::none) {
        const Size text = layout().size();
        const double width = widthFollowsText() ? text.width + 2 * gutter : _box.width;
        // Must run before `_box` is replaced, as it needs the old width. With right sizing at
        // scale 1, a box going from 100 to 60 moves x by 40, which keeps the right edge in place.
        setX(x() + (_box.width - width) * scaleX() * sizingAnchor());
        // The layout stays valid after this: a wrapped one keeps its width, and an unwrapped one
        // was built without any.
        _box = {width, text.height + 2 * gutter};
    }
    changed();
}

bool TextField::hasInk() const { return !_text.empty() || _focused || _options.background || _options.border; }

void TextField::draw(cairo_t* context, double alpha) const {
    cairo_rectangle(context, 0, 0, _box.width, _box.height);
    cairo_clip(context);
    // Pango paints its colours opaque, so a translucent field is drawn apart and blended as a whole.
    if (alpha < 1) cairo_push_group(context);
    if (_options.background) fillRect(context, localBounds(), _options.backgroundColor, 1);
    if (_options.border) {
        setColor(context, _options.borderColor, 1);
        cairo_rectangle(context, 0, 0, _box.width, _box.height);
        cairo_stroke(context);
    }

    const Point origin = textOrigin();
    // From here on coordinates are the layout's, so scrolled text shifts while the clip stays on
    // the box.
    cairo_translate(context, origin.x, origin.y);
    if (_anchor != _caret && (_focused || _options.alwaysShowSelection)) {
        for (const Rect& rect : layout().rectsOf(selectionBegin(), selectionEnd()))
            fillRect(context, rect, selectionColor, selectionAlpha);
    }
    layout().draw(context, scroll(), visibleLines());
    if (_focused && _options.editable) {
        const Rect caret = layout().caretAt(_caret);
        fillRect(context, {std::floor(caret.x), caret.y, 1, caret.height}, _style.color, 1);
    }

    if (alpha < 1) {
        cairo_pop_group_to_source(context);
        cairo_paint_with_alpha(context, alpha);
    }
}

} // namespace host
