#pragma once

#include <string_view>

#include "host/gpu/Text.h"

namespace host::gpu {

class BitmapFont;

/// The share of the spare room that goes before a text of that alignment.
constexpr double slackBefore(HAlign align) { return align == HAlign::left ? 0 : align == HAlign::center ? 0.5 : 1; }
constexpr double slackBefore(VAlign align) { return align == VAlign::top ? 0 : align == VAlign::center ? 0.5 : 1; }

/// Breaks a text into a block of lines in one font, and draws it.
class Typesetter {
public:
    struct Rules {
        double fontSize;
        /// Infinite for no wrapping.
        double wrapWidth;
        /// A word too long for a line is cut, rather than left to stick out.
        bool cutsWords;
        HAlign align;
    };

    virtual ~Typesetter() = default;

    virtual void set(std::string_view text, const Rules& rules) = 0;
    /// The widest line by the height of all lines.
    virtual Size size() const = 0;
    /// What the letters cover, from the block's top left.
    virtual Rect ink() const = 0;

    /// The pixels to the unit to draw with; the text is drawn anew when the answer changes.
    virtual double densityFor(const PaintState&) const { return 1; }
    virtual void draw(Mesh& mesh, Point origin, VertexColor color, double density) const = 0;
};

/// The font must outlive it.
std::unique_ptr<Typesetter> makeBitmapTypesetter(const BitmapFont& font);
std::unique_ptr<Typesetter> makeDeviceTypesetter(const std::string& fontName);

} // namespace host::gpu
