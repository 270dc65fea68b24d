/*
 * Shapes text with Pango, breaks it into lines and answers questions about where characters lie.
 * The constructor converts the text to UTF-8, sets style and runs on a Pango layout, and then has
 * measure() collect the lines; the later queries and draw() only read what was gathered. Callers
 * count in characters and Pango in bytes, so positions pass through the offsets in Shaped both
 * ways. All lines share the height of the first, which lets a line's top be computed from its
 * index.
 */
#include "host/display/text/TextLayout.h"

#include <pango/pangocairo.h>

#include "host/display/Canvas.h"
#include "host/display/text/Characters.h"

namespace host {

namespace {

// The limit keeps the result within an int: at 1024 units to the pixel, 1e6 pixels make
// 1,024,000,000.
int units(double pixels) { return pango_units_from_double(std::clamp(pixels, -1e6, 1e6)); }

double pixels(int units) { return pango_units_to_double(units); }

// For any other name the pointer leads into `font` itself, so it lasts only as long as that
// string.
const char* familyOf(const std::string& font) {
    if (font == "_sans") return "sans-serif";
    if (font == "_serif") return "serif";
    if (font == "_typewriter") return "monospace";
    return font.c_str();
}

/// Metrics are left unhinted, so that a text measures the same at every window scale.
PangoLayout* newLayout(const AntiAlias& antiAlias, PangoFontMap* fonts = nullptr) {
    if (!fonts) fonts = pango_cairo_font_map_get_default();
    PangoContext* context = pango_font_map_create_context(fonts);
    cairo_font_options_t* options = cairo_font_options_create();
    const auto hinting = antiAlias.sharpness > 0 ? CAIRO_HINT_STYLE_FULL : CAIRO_HINT_STYLE_SLIGHT;
    cairo_font_options_set_hint_style(options, antiAlias.forReadability ? hinting : CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    pango_cairo_context_set_font_options(context, options);
    cairo_font_options_destroy(options);
    PangoLayout* layout = pango_layout_new(context);
    // The layout holds a reference of its own to the context. The layout itself belongs to the
    // caller, who must unref it.
    g_object_unref(context);
    return layout;
}

void setFont(PangoLayout* layout, const TextStyle& style) {
    constexpr double largestSize = 1000;
    PangoFontDescription* font = pango_font_description_new();
    pango_font_description_set_family(font, familyOf(style.font));
    // The size is in pixels, from 1 to 1000. The comparison is written so that a NaN also ends up
    // as 1.
    pango_font_description_set_absolute_size(font, units(style.size > 1 ? std::min(style.size, largestSize) : 1));
    pango_layout_set_font_description(layout, font);
    pango_font_description_free(font);
}

void setTabs(PangoLayout* layout, const std::vector<double>& stops) {
    if (stops.empty()) return;
    // Stops are given in Pango units, hence the false; the array grows as they are set.
    PangoTabArray* tabs = pango_tab_array_new(0, false);
    int index = 0;
    for (const double stop : stops) pango_tab_array_set_tab(tabs, index++, PANGO_TAB_LEFT, units(stop));
    pango_layout_set_tabs(layout, tabs);
    pango_tab_array_free(tabs);
}

/// A later run wins over an earlier one.
void addRun(PangoAttrList* list, const TextRun& run, int beginByte, int endByte) {
    const auto add = [&](PangoAttribute* attribute) {
        attribute->start_index = beginByte;
        attribute->end_index = endByte;
        // The list takes ownership of the attribute, and replaces what it held of the same kind in
        // that range.
        pango_attr_list_change(list, attribute);
    };
    // Spreads 8 bits over the 16 that Pango expects: 0xFF becomes 0xFFFF and 0x80 becomes 0x8080.
    // Call it only when the run has a color.
    const auto wide = [&](int shift) { return static_cast<guint16>((*run.color >> shift & 0xFF) * 0x101); };
    if (run.color) add(pango_attr_foreground_new(wide(16), wide(8), wide(0)));
    if (run.bold) add(pango_attr_weight_new(PANGO_WEIGHT_BOLD));
    if (run.italic) add(pango_attr_style_new(PANGO_STYLE_ITALIC));
    if (run.underline) add(pango_attr_underline_new(PANGO_UNDERLINE_SINGLE));
}

// The share of a line's spare width that goes to its left. Justified lines get 0, since Pango
// stretches them itself.
double alignmentShare(TextAlign align) { return align == TextAlign::right ? 1 : align == TextAlign::center ? 0.5 : 0; }

} // namespace

WarmFonts::WarmFonts(std::span<const TextStyle> styles, std::string_view sample)
    : _fonts(pango_cairo_font_map_new(), g_object_unref) {
    for (const TextStyle& style : styles) {
        PangoLayout* layout = newLayout({}, static_cast<PangoFontMap*>(_fonts.get()));
        pango_layout_set_text(layout, sample.data(), static_cast<int>(sample.size()));
        setFont(layout, style);
        PangoAttrList* attributes = pango_attr_list_new();
        addRun(attributes, {0, 0, style.color, style.bold, style.italic, style.underline}, 0,
               static_cast<int>(sample.size()));
        pango_layout_set_attributes(layout, attributes);
        pango_attr_list_unref(attributes);
        PangoRectangle extent;
        // Asking for the extents forces the text to be shaped, which loads the fonts into the map;
        // the numbers are not used.
        pango_layout_get_extents(layout, nullptr, &extent);
        g_object_unref(layout);
    }
}

void WarmFonts::adopt() const { pango_cairo_font_map_set_default(PANGO_CAIRO_FONT_MAP(_fonts.get())); }

struct TextLayout::Shaped {
    explicit Shaped(PangoLayout* created) : layout(created) {}
    Shaped(const Shaped&) = delete;
    Shaped& operator=(const Shaped&) = delete;
    ~Shaped() { g_object_unref(layout); }

    // Positions past the end give the end of the text, so a run with an end of npos works. For
    // "aéb" the offsets are 0, 1, 3, 4: position 2 is byte 3, and npos is byte 4.
    int byteOf(std::size_t position) const { return offsets[std::min(position, offsets.size() - 1)]; }
    std::size_t positionOf(int byte) const { return std::ranges::lower_bound(offsets, byte) - offsets.begin(); }

    PangoLayout* layout;
    // Borrowed from `layout`, which must therefore not be changed once they are collected.
    std::vector<PangoLayoutLine*> lines;
    /// Where each character starts in the UTF-8 text, and where the last one ends.
    std::vector<int> offsets;
};

std::vector<std::string> deviceFonts() {
    PangoFontFamily** families = nullptr;
    int count = 0;
    pango_font_map_list_families(pango_cairo_font_map_get_default(), &families, &count);
    std::vector<std::string> names;
    for (PangoFontFamily* family : std::span(families, count)) names.emplace_back(pango_font_family_get_name(family));
    // Only the array is ours to free; the families belong to the font map.
    g_free(families);
    std::ranges::sort(names);
    return names;
}

TextLayout::TextLayout(std::u32string_view text, const TextStyle& style, std::span<const TextRun> runs,
                       const Options& options)
    : _shaped(std::make_unique<Shaped>(newLayout(options.antiAlias))),
      _emboldening(std::max(0.0, options.antiAlias.thickness / 400)) {
    std::string bytes;
    for (const char32_t character : text) {
        _shaped->offsets.push_back(static_cast<int>(bytes.size()));
        bytes += toUtf8({&character, 1});
    }
    const int byteCount = static_cast<int>(bytes.size());
    // This extra entry means that `offsets` is never empty, even for an empty text, as byteOf()
    // requires.
    _shaped->offsets.push_back(byteCount);

    PangoLayout* layout = _shaped->layout;
    pango_layout_set_text(layout, bytes.c_str(), byteCount);
    setFont(layout, style);
    setTabs(layout, style.tabStops);
    if (options.wrap && options.width) {
        // Pango takes a negative width as no width at all, so a floor of 1 keeps the wrapping on.
        pango_layout_set_width(layout, units(std::max(*options.width, 1.0)));
        pango_layout_set_wrap(layout, options.cutsWords ? PANGO_WRAP_WORD_CHAR : PANGO_WRAP_WORD);
        pango_layout_set_justify(layout, style.align == TextAlign::justify);
        pango_layout_set_indent(layout, units(style.indent));
    }

    PangoAttrList* attributes = pango_attr_list_new();
    // Otherwise Pango may show a hyphen where it breaks a word.
    pango_attr_list_insert(attributes, pango_attr_insert_hyphens_new(false));
    pango_attr_list_insert(attributes, pango_attr_letter_spacing_new(units(style.letterSpacing)));
    // The field's style goes in first, so that the runs after it override it where they overlap.
    addRun(attributes, {0, 0, style.color, style.bold, style.italic, style.underline}, 0, byteCount);
    for (const TextRun& run : runs)
        if (run.begin < run.end) addRun(attributes, run, _shaped->byteOf(run.begin), _shaped->byteOf(run.end));
    pango_layout_set_attributes(layout, attributes);
    pango_attr_list_unref(attributes);

    measure(style, options);
}

TextLayout::~TextLayout() = default;

// Fills the line lists, the metrics and the size. It needs two passes, because without a given
// width the lines are aligned in the longest, known only after the first.
void TextLayout::measure(const TextStyle& style, const Options& options) {
    std::vector<double> widths;
    for (GSList* item = pango_layout_get_lines_readonly(_shaped->layout); item; item = item->next) {
        auto* line = static_cast<PangoLayoutLine*>(item->data);
        PangoRectangle extent;
        pango_layout_line_get_extents(line, nullptr, &extent);
        if (_lines.empty()) {
            const double ascent = std::ceil(pixels(-extent.y));
            // Rounded up to whole pixels: an ascent of 11.2, a descent of 2.9 and a leading of 2
            // make a pitch of 12 + 3 + 2 = 17. The floor of 1 matters to positionAt(), which
            // divides by the pitch.
            const double descent = std::ceil(pixels(extent.y + extent.height));
            _firstLine = {pixels(extent.width), std::max(1.0, ascent + descent + style.leading), ascent, descent,
                          style.leading};
        }
        // Lines are drawn one by one, which leaves out the layout's own indent, so it is added
        // here.
        const double indent = line->is_paragraph_start ? style.indent : 0;
        _shaped->lines.push_back(line);
        _lines.push_back(
            {_shaped->positionOf(line->start_index), _shaped->positionOf(line->start_index + line->length), indent});
        widths.push_back(indent + pixels(extent.width));
    }
    // The last line has no leading below it: three lines with a pitch of 17 and a leading of 2 are
    // 49 high.
    _size = {std::ranges::max(widths), lineCount() * linePitch() - style.leading};
    for (std::size_t i = 0; i < _lines.size(); ++i) {
        // A line of 60 centered in 100 moves right by 20. One that is too wide has nothing to
        // spare and sticks out on the right.
        const double spare = std::max(0.0, options.width.value_or(_size.width) - widths[i]);
        _lines[i].x += std::round(spare * alignmentShare(style.align));
    }
}

int TextLayout::lineOf(std::size_t position) const {
    return static_cast<int>(std::ranges::upper_bound(_lines, position, {}, &Line::begin) - _lines.begin()) - 1;
}

Rect TextLayout::caretAt(std::size_t position) const { return caretOn(lineOf(position), position); }

// Takes the line explicitly, since where a line wraps one position can be both its end and the
// start of the next.
Rect TextLayout::caretOn(int line, std::size_t position) const {
    int x = 0;
    pango_layout_line_index_to_x(_shaped->lines[line], _shaped->byteOf(position), false, &x);
    return {_lines[line].x + pixels(x), line * linePitch(), 0, _firstLine.ascent + _firstLine.descent};
}

std::size_t TextLayout::positionAt(Point point) const {
    const int line = static_cast<int>(std::clamp(point.y / linePitch(), 0.0, lineCount() - 1.0));
    int byte = 0;
    int trailing = 0;
    pango_layout_line_x_to_index(_shaped->lines[line], units(point.x - _lines[line].x), &byte, &trailing);
    // `trailing` is above 0 when the point is in the far half of a character, which puts the
    // position after it. The limit keeps the result on the line that was hit.
    return std::min(_shaped->positionOf(byte) + trailing, _lines[line].end);
}

std::vector<Rect> TextLayout::rectsOf(std::size_t begin, std::size_t end) const {
    std::vector<Rect> rects;
    for (int line = lineOf(begin); line <= lineOf(end); ++line) {
        Rect rect = caretOn(line, std::max(begin, _lines[line].begin));
        rect.width = caretOn(line, std::min(end, _lines[line].end)).x - rect.x;
        rects.push_back(rect);
    }
    return rects;
}

void TextLayout::draw(cairo_t* context, int firstLine, int count) const {
    for (int line = firstLine; line < std::min(firstLine + count, lineCount()); ++line) {
        const auto drawAt = [&](double x) {
            cairo_move_to(context, x, line * linePitch() + _firstLine.ascent);
            pango_cairo_show_layout_line(context, _shaped->lines[line]);
        };
        drawAt(_lines[line].x);
        // Thickness is imitated by drawing the line again slightly to the right, by a quarter of a
        // pixel for a thickness of 100.
        if (_emboldening > 0) drawAt(_lines[line].x + _emboldening);
    }
    // Drops the current point left by the moves above, so that it cannot become part of the
    // caller's next path.
    cairo_new_path(context);
}

} // namespace host
