#pragma once

#include <string>

#include "host/gpu/Object.h"

namespace host::gpu {

class FontRegistry;
class Typesetter;

enum class HAlign { left, center, right };
enum class VAlign { top, center, bottom };
/// The directions in which a field takes the size of its text.
enum class AutoSize { none, horizontal, vertical, bothDirections };

struct TextStyle {
    /// A registered bitmap font, or else a font of the device.
    std::string fontName = "Verdana";
    double fontSize = 12;
    /// 0xRRGGBB; it tints a bitmap font, so white leaves its colours as they are.
    std::uint32_t color = 0;
    HAlign hAlign = HAlign::center;
    VAlign vAlign = VAlign::center;
    bool wordWrap = true;
    /// The font shrinks until the text fits the field.
    bool autoScale = false;
    AutoSize autoSize = AutoSize::none;

    friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

/// A text field: UTF-8 text laid out in a box. Text that does not fit runs over the box's edges.
class Text final : public Object {
public:
    Text(std::shared_ptr<const FontRegistry> fonts, Size box, std::string text, TextStyle style = {});
    ~Text() override;

    const std::string& text() const { return _text; }
    void setText(std::string_view text);
    const TextStyle& style() const { return _style; }
    void setStyle(const TextStyle& style);
    /// Changes one part of the style: `text.set(&TextStyle::hAlign, HAlign::left)`.
    template <class Part>
    void set(Part TextStyle::*part, std::type_identity_t<Part> value) {
        TextStyle style = _style;
        style.*part = std::move(value);
        setStyle(style);
    }

    /// The area that the letters cover, in local coordinates.
    Rect textBounds() const;
    /// The font size after auto-scaling.
    double shownFontSize() const;

    Rect localBounds() const override;
    /// These resize the box, and leave the letters their size.
    void setWidth(double width) override;
    void setHeight(double height) override;

    const Mesh& mesh(const PaintState& state) const;

private:
    struct Layout {
        Size box;
        double fontSize = 0;
        /// The top left of the block of lines.
        Point origin;
    };

    void resize(Size box);
    const Layout& layout() const;
    /// Sets the text at the largest size that is allowed and fits, and returns that size.
    double typeset(Size room) const;
    void paintContent(Painter& painter, const PaintState& state) const override { painter.paintText(*this, state); }

    // What painting reads comes first; the text and its style only when they are laid out again.
    std::shared_ptr<const FontRegistry> _fonts;
    mutable std::unique_ptr<Typesetter> _typesetter;
    mutable int _fontsRevision = 0;
    /// What the mesh was built for; 0 when it is stale.
    mutable double _meshDensity = 0;
    mutable std::optional<Layout> _layout;
    mutable Mesh _mesh;
    Size _box;
    std::string _text;
    TextStyle _style;
};

} // namespace host::gpu
