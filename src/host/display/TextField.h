#pragma once

#include <string_view>

#include "host/display/DisplayObject.h"
#include "host/display/text/TextStyle.h"

namespace host {

class TextLayout;

/// Which edge of a field stays put while its box follows the text.
enum class AutoSize { none, left, center, right };

struct FieldOptions {
    AutoSize autoSize = AutoSize::none;
    /// Whether the user may enter line breaks.
    bool multiline = false;
    bool wordWrap = false;
    bool selectable = true;
    bool editable = false;
    /// Shows, and copies, a dot for each character.
    bool password = false;
    bool alwaysShowSelection = false;
    bool scrollsWithWheel = true;
    bool background = false;
    std::uint32_t backgroundColor = 0xFFFFFF;
    bool border = false;
    std::uint32_t borderColor = 0;
    /// What the user may type (see `admits`); none for anything.
    std::optional<std::string> restriction;
    /// How much the user may type; 0 for no limit.
    std::size_t maxChars = 0;
    AntiAlias antiAlias;
};

/// A box of text, 100 by 100 at first. Texts are UTF-8; positions count characters; lines count from 0.
class TextField : public DisplayObject {
public:
    /// Between the box and the text, on every side.
    static constexpr double gutter = 2;

    TextField();
    ~TextField() override;

    std::string text() const;
    /// What the user sees of it.
    std::string shownText() const;
    std::size_t length() const { return _text.size(); }
    /// These two drop the runs of the old text.
    void setText(std::string_view text);
    void setMarkup(std::string_view markup);
    void appendText(std::string_view text);

    const TextStyle& style() const { return _style; }
    /// Applies to the whole text, and so drops its runs.
    void setStyle(TextStyle style);
    /// A later run wins where runs overlap.
    void addRun(const TextRun& run);

    const FieldOptions& options() const { return _options; }
    void setOptions(FieldOptions options);
    /// Whether the box is as wide as the text.
    bool widthFollowsText() const { return _options.autoSize != AutoSize::none && !_options.wordWrap; }
    /// The point of the box that stays put meanwhile: 0 is the left edge, 1 the right.
    double sizingAnchor() const;

    Rect localBounds() const override { return {0, 0, _box.width, _box.height}; }
    /// These resize the box and leave the glyphs alone.
    void setWidth(double width) override;
    void setHeight(double height) override;

    Size textSize() const;
    LineMetrics firstLineMetrics() const;
    int lineCount() const;
    /// The line on which the character stands.
    int lineOf(std::size_t position) const;
    /// How many whole lines fit the box; at least one.
    int visibleLines() const;
    /// The first line shown.
    int scroll() const;
    int maxScroll() const;
    void setScroll(int line);

    /// The caret ends up at `caret`.
    void select(std::size_t anchor, std::size_t caret);
    std::string selectedText() const;

    /// The user has changed the text.
    Signal<> edited;
    Signal<> focusIn;
    Signal<> focusOut;

private:
    // The stage routes input to the field.
    friend class Stage;
    bool takesFocus() const { return _options.selectable || _options.editable; }
    void setFocused(bool focused);
    void placeCaret(Point local, bool extendSelection);
    void turnWheel(double delta);
    void pressKey(const KeyEvent& event);
    void type(std::string_view text);

    std::optional<std::size_t> caretAfter(unsigned keyCode) const;
    void erase(std::size_t otherEnd);
    void replaceSelection(std::u32string_view text);
    std::size_t selectionBegin() const { return std::min(_anchor, _caret); }
    std::size_t selectionEnd() const { return std::max(_anchor, _caret); }

    void draw(cairo_t* context, double alpha) const override;
    bool hasInk() const override;
    std::u32string shown() const;
    const TextLayout& layout() const;
    Point textOrigin() const;
    void relayout();

    std::u32string _text;
    std::vector<TextRun> _runs;
    TextStyle _style;
    FieldOptions _options;
    Size _box{100, 100};
    int _scroll = 0;
    double _scrollX = 0;
    std::size_t _anchor = 0;
    std::size_t _caret = 0;
    bool _focused = false;
    mutable std::unique_ptr<TextLayout> _layout;
};

} // namespace host
