#pragma once

#include "bake/art/ArtSource.h"
#include "bake/art/Image.h"
#include "bake/art/Typeface.h"

namespace bake {

/// The characters of a <font>, drawn and measured.
class BitmapFont {
public:
    explicit BitmapFont(const Drawing& font);

    /// Writes `stem`.png and its description, `stem`.fnt.
    void save(const std::filesystem::path& stem) const;
    /// A line of text on a ground of the given colour.
    Image sample(const std::string& background) const;

private:
    struct Glyph {
        Character character;
        Image image;
        /// From the pen on the baseline to the image's top left corner.
        int left = 0, top = 0;
        int advance = 0;
    };

    Glyph drawGlyph(const Character& character) const;
    int kerning(const Glyph& first, const Glyph& second) const;

    const Drawing& _font;
    Typeface _face;
    int _lineHeight = 0;
    int _base = 0;
    std::vector<Glyph> _glyphs;
};

} // namespace bake
