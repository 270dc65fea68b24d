// The half of TextField that selects and edits.

#include "host/display/TextField.h"
#include "host/display/text/Characters.h"
#include "host/display/text/TextLayout.h"
#include "host/runtime/Value.h"

namespace host {

void TextField::select(std::size_t anchor, std::size_t caret) {
    _anchor = std::min(anchor, length());
    _caret = std::min(caret, length());

    const double caretX = layout().caretAt(_caret).x;
    const double room = std::max(0.0, _box.width - 2 * gutter);
    const double overflow = std::max(0.0, layout().size().width - room);
    // Scrolls just far enough to show the caret: with room 96, caret at 150 and no scroll, the
    // inner clamp gives 54, which puts the caret at the right edge. The outer one stops at the end
    // of the text.
    _scrollX = std::clamp(std::clamp(_scrollX, caretX - room, caretX), 0.0, overflow);
    const int line = lineOf(_caret);
    setScroll(std::clamp(scroll(), line - visibleLines() + 1, line));
}

std::string TextField::selectedText() const {
    return toUtf8(shown().substr(selectionBegin(), selectionEnd() - selectionBegin()));
}

void TextField::setFocused(bool focused) {
    _focused = focused;
    changed();
    (focused ? focusIn : focusOut).emit();
}

void TextField::placeCaret(Point local, bool extendSelection) {
    const std::size_t position = layout().positionAt(local - textOrigin());
    select(extendSelection ? _anchor : position, position);
}

void TextField::turnWheel(double delta) {
    if (_options.scrollsWithWheel) setScroll(truncated(scroll() - std::round(delta)));
}

void TextField::pressKey(const KeyEvent& event) {
    if (const auto caret = caretAfter(event.code)) {
        select(event.shift ? _anchor : *caret, *caret);
    } else if (event.control && event.code == 'A') {
        select(0, length());
    } else if (event.control && event.code == 'X') {
        // Passing the caret itself means that nothing is erased without a selection.
        erase(_caret);
    } else if (event.code == key::backspace) {
        // At the start of the text this is the caret itself, so nothing is erased.
        erase(*caretAfter(key::left));
    } else if (event.code == key::del) {
        erase(*caretAfter(key::right));
    } else if (event.code == key::enter) {
        type("\n");
    }
}

std::optional<std::size_t> TextField::caretAfter(unsigned keyCode) const {
    const Point caret = layout().caretAt(_caret).center();
    const Point lineStep{0, layout().linePitch()};
    switch (keyCode) {
        case key::left: return _caret > 0 ? _caret - 1 : 0;
        case key::right: return std::min(_caret + 1, length());
        case key::home: return layout().positionAt({-1, caret.y});
        // An x beyond the widest line, so that the point lies right of any line's end.
        case key::end: return layout().positionAt({layout().size().width + _box.width, caret.y});
        case key::up: return layout().positionAt(caret - lineStep);
        case key::down: return layout().positionAt(caret + lineStep);
        default: return std::nullopt;
    }
}

void TextField::type(std::string_view text) {
    if (!_options.editable) return;
    std::u32string typed = fromUtf8(text);
    const std::u32string restriction = fromUtf8(_options.restriction.value_or("^"));
    std::erase_if(typed, [&](char32_t character) {
        // Line breaks depend on `multiline` alone and skip the restriction.
        if (character == '\n') return !_options.multiline;
        return (character < ' ' && character != '\t') || !admits(restriction, character);
    });
    if (_options.maxChars > 0) {
        const std::size_t kept = length() - (selectionEnd() - selectionBegin());
        // Selected characters make room, as they are replaced: limit 10, length 8 and 3 selected
        // leave 5. The inner minimum keeps the unsigned difference from wrapping when the text is
        // already over the limit.
        typed = typed.substr(0, _options.maxChars - std::min(kept, _options.maxChars));
    }
    if (!typed.empty()) replaceSelection(typed);
}

/// Erases the selection or, without one, from the caret to that position.
void TextField::erase(std::size_t otherEnd) {
    if (!_options.editable) return;
    // Moves the anchor to form a selection, which `replaceSelection` then empties.
    if (_anchor == _caret) _anchor = otherEnd;
    if (_anchor != _caret) replaceSelection({});
}

void TextField::replaceSelection(std::u32string_view text) {
    const std::size_t begin = selectionBegin();
    _text.replace(begin, selectionEnd() - begin, text);
    // `select` measures the new text, so the old layout must go first; `edited` comes last, when
    // listeners find text and caret settled.
    relayout();
    select(begin + text.size(), begin + text.size());
    edited.emit();
}

} // namespace host
