/*
 * Turns a font description into glyph and kerning tables for one page, and keeps fonts by name for
 * texts to look up. The constructor fills both tables, and the lookups only read them. Adding or
 * removing a font raises the revision and has everything painted again.
 */
#include "host/gpu/BitmapFont.h"

#include "host/gpu/Atlas.h"
#include "host/gpu/Object.h"
#include "host/runtime/Xml.h"

namespace host::gpu {

BitmapFont::BitmapFont(std::shared_ptr<Page> page, const Xml& description)
    : _page(std::move(page)),
      _size(std::abs(description.child("info").number("size"))),
      _lineHeight(description.child("common").number("lineHeight")) {
    if (description.name() != "font") throw XmlError("not a font description");
    if (_size < 1 || _lineHeight < 1) throw XmlError("the font has no size or no line height");

    // Turns page pixels into shares of the page: on one 256 wide, a glyph at x 64 that is 32 wide
    // gets a region from 0.25 to 0.375. Its area stays in pixels.
    const Matrix toShare = Matrix::scaling(1.0 / _page->size().width, 1.0 / _page->size().height);
    for (const Xml& glyph : description.child("chars").children("char")) {
        const Rect region = readRegion(glyph, *_page);
        _glyphs[glyph.integer("id")] = {toShare.apply(region),
                                        {glyph.number("xoffset"), glyph.number("yoffset"), region.width, region.height},
                                        glyph.number("xadvance")};
    }
    for (const Xml& pair : description.child("kernings").children("kerning")) {
        _kernings[{pair.integer("first"), pair.integer("second")}] = pair.number("amount");
    }
}

const BitmapFont::Glyph* BitmapFont::glyph(char32_t character) const {
    const auto found = _glyphs.find(character);
    return found == _glyphs.end() ? nullptr : &found->second;
}

// The order of the pair matters, and a pair that the font does not list adds nothing.
double BitmapFont::kerning(char32_t first, char32_t second) const {
    const auto found = _kernings.find({first, second});
    return found == _kernings.end() ? 0 : found->second;
}

void FontRegistry::add(std::string name, std::shared_ptr<const BitmapFont> font) {
    _fonts[std::move(name)] = std::move(font);
    ++_revision;
    // Texts hear of it only when they are painted.
    Object::repaintEverything();
}

void FontRegistry::remove(const std::string& name) {
    _fonts.erase(name);
    ++_revision;
    Object::repaintEverything();
}

const BitmapFont* FontRegistry::find(std::string_view name) const {
    const auto found = _fonts.find(name);
    return found == _fonts.end() ? nullptr : found->second.get();
}

} // namespace host::gpu
