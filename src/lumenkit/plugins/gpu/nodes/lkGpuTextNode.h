#pragma once

#include "lumenkit/plugins/gpu/nodes/lkGpuSceneNode.h"
#include "lumenkit/plugins/gpu/nodes/lkGpuTextFormat.h"

namespace lumenkit {

/// Text in a box: `_title->setup(300, 60, "Level 1", format).withSize(40).withColor(0x435F72).attach()`.
/// Setting its width or height resizes the box and not the letters. `setup` comes before all else.
class lkGpuTextNode final : public Chained<lkGpuTextNode, lkGpuSceneNode> {
public:
    static const lkGpuTextFormat defaultFormat;

    lkGpuTextNode& setup(double width, double height, std::string_view text,
                         const lkGpuTextFormat& format = defaultFormat);
    lkGpuTextNode& setup(Size box, std::string_view text, const lkGpuTextFormat& format = defaultFormat) {
        return setup(box.width, box.height, text, format);
    }

    /// Throws before `setup`.
    host::gpu::Text& field() const;

    const std::string& text() const { return field().text(); }
    void setText(std::string_view text) { field().setText(text); }
    int fontSize() const { return host::truncated(field().style().fontSize); }
    /// Cut to a whole number.
    void setFontSize(double size);
    void setColor(std::uint32_t color) override;
    void setFont(std::string_view name) { field().set(&Style::fontName, std::string(name)); }
    void setHAlign(HAlign align) { field().set(&Style::hAlign, align); }
    void setVAlign(VAlign align) { field().set(&Style::vAlign, align); }

    // The same settings, for chaining.
    lkGpuTextNode& withSize(double fontSize);
    lkGpuTextNode& withColor(std::uint32_t color);
    lkGpuTextNode& aligned(HAlign across, VAlign down);

    /// The area that the letters cover, inside the field.
    Rect bounds() const { return field().textBounds(); }
    double textWidth() const { return bounds().width; }
    double textHeight() const { return bounds().height; }

private:
    using Style = host::gpu::TextStyle;

    void applyExtra(const std::string& key, const Value& value) const;
    void setInputEnabled(bool) override {}

    std::shared_ptr<host::gpu::Text> _field;
};

} // namespace lumenkit
