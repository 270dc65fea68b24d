#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>

#include "host/gpu/Mesh.h"

namespace host {
class Xml;
}

namespace host::gpu {

/// Glyphs cut from one page. Its measures are in the page's pixels.
class BitmapFont {
public:
    struct Glyph {
        /// On the page, from 0 to 1.
        Rect region;
        /// From the pen, which runs along the top of the line.
        Rect area;
        double advance = 0;
    };

    /// Reads `<font><info size/><common lineHeight/><chars><char id x y width height xoffset yoffset xadvance/>...
    /// </chars><kernings><kerning first second amount/>...`. Throws `XmlError`.
    BitmapFont(std::shared_ptr<Page> page, const Xml& description);

    const std::shared_ptr<Page>& page() const { return _page; }
    /// The font size at which a pixel of the page is one unit.
    double size() const { return _size; }
    double lineHeight() const { return _lineHeight; }
    /// Null for a character that the font lacks.
    const Glyph* glyph(char32_t character) const;
    double kerning(char32_t first, char32_t second) const;

    Smoothing smoothing() const { return _smoothing; }
    void setSmoothing(Smoothing smoothing) { _smoothing = smoothing; }

private:
    std::shared_ptr<Page> _page;
    double _size;
    double _lineHeight;
    Smoothing _smoothing = Smoothing::bilinear;
    std::unordered_map<char32_t, Glyph> _glyphs;
    std::map<std::pair<char32_t, char32_t>, double> _kernings;
};

/// The bitmap fonts that texts can name. Texts follow its changes.
class FontRegistry {
public:
    void add(std::string name, std::shared_ptr<const BitmapFont> font);
    void remove(const std::string& name);
    /// Null when there is none of that name.
    const BitmapFont* find(std::string_view name) const;
    int revision() const { return _revision; }

private:
    std::map<std::string, std::shared_ptr<const BitmapFont>, std::less<>> _fonts;
    int _revision = 0;
};

} // namespace host::gpu
