/*
 * Wraps a text field whose look comes from a format and whose coloured ranges are kept apart from
 * the text. `setup` creates the field and has to run before nearly everything else, because
 * `field()` throws without it. Changes to text or style write to the field and then lay the ranges
 * in `_colorSpans` on again. `place` shifts a field that sizes itself, so that the text grows from
 * its anchor.
 */
#include "lumenkit/render/nodes/lkTextNode.h"

#include "lumenkit/render/nodes/TextSettings.h"

namespace lumenkit {

using host::FieldOptions;
using host::TextStyle;

namespace {

FieldOptions optionsFor(const lkTextFormat& format, FieldOptions options) {
    options.antiAlias = {.forReadability = true};
    options.selectable = false;
    // Width 0 means a single line without wrapping; any other width turns on both.
    options.multiline = options.wordWrap = format.width != 0;
    if (format.width == 0 && format.autoSize) {
        const std::string align = format.extras.contains("align") ? format.extras.get("align").text() : "left";
        // Other alignments, such as "justify", leave the automatic sizing as it was.
        if (align == "left" || align == "center" || align == "right") applySetting(options, "autoSize", align);
    }
    return options;
}

} // namespace

lkTextNode& lkTextNode::setup(std::string_view text, const lkTextFormat& format) {
    detach();
    setContent(std::make_shared<host::TextField>());
    setFormat(format);
    // Asked after `setFormat`, since a setting among the format's extras can make the field
    // selectable.
    if (!field().options().selectable) disableInput();
    setText(text);
    return *this;
}

host::TextField& lkTextNode::field() const {
    auto* field = dynamic_cast<host::TextField*>(content().get());
    if (!field) throw std::logic_error("an lkTextNode was used before its setup");
    return *field;
}

void lkTextNode::setFormat(const lkTextFormat& format) {
    TextStyle style{.font = format.font, .size = static_cast<double>(format.size), .color = format.color};
    FieldOptions options = optionsFor(format, field().options());
    // Each extra goes to the first of style, options and field that accepts it. Extras come after
    // the format's own values and so override them; a key that none accepts is logged and skipped.
    for (const auto& [key, value] : format.extras) {
        if (!applySetting(style, key, value) && !applySetting(options, key, value) &&
            !applySetting(field(), key, value))
            log("lkTextNode does not have a", key, "setting");
    }
    field().setOptions(std::move(options));
    field().setStyle(std::move(style));
}

void lkTextNode::setText(std::string_view text) {
    field().setText(text);
    refreshColorSpans();
}

void lkTextNode::appendText(std::string_view text) {
    // Before `setup` this is ignored, whereas `setText` throws.
    if (!content()) return;
    field().appendText(text);
    refreshColorSpans();
}

template <class Field>
void lkTextNode::restyle(Field TextStyle::*member, Field value) {
    // Works on a copy of the whole style, so that the other members keep their values.
    TextStyle style = field().style();
    style.*member = std::move(value);
    field().setStyle(std::move(style));
    refreshColorSpans();
}

void lkTextNode::setFontSize(double size) { restyle(&TextStyle::size, std::round(size)); }
void lkTextNode::setFont(std::string_view font) { restyle(&TextStyle::font, std::string(font)); }
void lkTextNode::setAlign(std::string_view align) { restyle(&TextStyle::align, alignmentNamed(align)); }
void lkTextNode::setColor(std::uint32_t color) { restyle(&TextStyle::color, color); }

void lkTextNode::colorSubstring(std::uint32_t color, int start, int end) {
    // Applied before the sort, which may move another span to the place the reference names. The
    // starts compare as texts, so 10 comes before 9, and `refreshColorSpans` follows that order.
    applySpan(_colorSpans.emplace_back(lkTextColorSpan{color, start, end}));
    std::ranges::stable_sort(_colorSpans, {}, [](const lkTextColorSpan& span) { return std::to_string(span.start); });
}

void lkTextNode::refreshColorSpans() {
    for (const lkTextColorSpan& span : _colorSpans) applySpan(span);
}

void lkTextNode::applySpan(const lkTextColorSpan& span) {
    const std::size_t begin = std::max(span.start, 0);
    // An open end is worked out anew at each call: {3, -1} covers 3 to 12 in a text of 12
    // characters and grows with text appended later. A start of -1 becomes 0.
    field().addRun({begin, span.end < 0 ? field().length() : span.end, span.color});
}

void lkTextNode::setX(double x) {
    lkSceneNode::setX(x);
    if (content()) field().setText(text());
}

void lkTextNode::refresh() {
    // `setX` writes the text anew, so the colours have to follow it.
    setX(x());
    refreshColorSpans();
}

void lkTextNode::place() {
    lkSceneNode::place();
    if (!content() || !field().widthFollowsText()) return;
    // The position is that of the empty field; the text grows from its anchor.
    const double emptyWidth = 2 * host::TextField::gutter * field().scaleX();
    const double emptyLeft = centered() ? x() - emptyWidth / 2 : x();
    // With x = 100, centred, an empty width of 4, a width of 54 and an anchor of 0.5, the empty
    // field starts at 98 and the text at 98 - 50 * 0.5 = 73, which keeps its middle at 100.
    field().setX(emptyLeft - (width() - emptyWidth) * field().sizingAnchor());
}

void lkTextNode::embedTest() const { log("font:", field().style().font, "is not embeded"); }

void lkTextNode::antiAliasForAnimation(double sharpness, double thickness) {
    setAntiAlias({false, sharpness, thickness});
}

void lkTextNode::antiAliasForReadability(double sharpness, double thickness) {
    setAntiAlias({true, sharpness, thickness});
}

void lkTextNode::setAntiAlias(host::AntiAlias antiAlias) {
    FieldOptions options = field().options();
    options.antiAlias = antiAlias;
    field().setOptions(std::move(options));
}

void lkTextNode::cleanUp() {
    // Ranges left here would colour the next text of this node.
    _colorSpans.clear();
    lkSceneNode::cleanUp();
}

void lkTextNode::prepareFromTemplate(const host::Xml& entry) {
    setup(entry.text());
    setFont(entry.attribute("font", defaultFormat.font));
    setFontSize(entry.number("size", defaultFormat.size));
    // Base 0 reads "0xff0000" as hexadecimal and "255" as decimal; text that does not start with a
    // number gives 0, black.
    setColor(static_cast<std::uint32_t>(std::strtoul(entry.attribute("color").c_str(), nullptr, 0)));
    setAlign(entry.attribute("align"));

    FieldOptions options = field().options();
    // Any value but "true" switches the option off, whatever the default format had set.
    for (const char* key : {"selectable", "multiline", "wordWrap"})
        applySetting(options, key, entry.attribute(key) == "true");
    field().setOptions(std::move(options));
    field().setWidth(entry.number("width"));
    field().setHeight(entry.number("height"));
}

} // namespace lumenkit
