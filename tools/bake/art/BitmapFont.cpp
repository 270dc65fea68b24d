/*
 * Draws a font's characters as small images, then packs them into a texture with a .fnt
 * description or sets a sample line with them. The constructor settles the line height and
 * baseline and fills the glyph list; save() and sample() only read these. Glyph offsets are
 * measured from the pen on the baseline, and both outputs add the base to turn them into distances
 * from the top of the line.
 */
#include "bake/art/BitmapFont.h"

#include <algorithm>
#include <cmath>

#include "bake/Parallel.h"
#include "bake/art/ContactSheet.h"
#include "bake/art/Packer.h"
#include "bake/art/SvgWriter.h"
#include "bake/art/XmlOutput.h"

namespace bake {
namespace {

constexpr auto sampleText = "Level 27: Wavy jugs, Zoë! 1,034,568/9";

// Leaves out the control codes from 0x7f to 0x9f. Codes from 0xa0 up become two UTF-8 bytes: 0xe9
// gives 0xc0 | 3 = 0xc3 and 0xe9 & 0xbf = 0xa9.
std::string printableLatin1() {
    std::string text;
    for (int code = 0x20; code < 0x7f; ++code) text += static_cast<char>(code);
    for (int code = 0xa0; code <= 0xff; ++code)
        text += {static_cast<char>(0xc0 | code >> 6), static_cast<char>(code & 0xbf)};
    return text;
}

// The standIns text is read in pairs, a character and then the one to draw for it; an odd last
// character is ignored. Only the shape and its measures change, as the glyph keeps the code of the
// character asked for.
std::string standIn(const Drawing& font, const Character& character) {
    const std::vector<Character> pairs = charactersOf(font.text("standIns", ""));
    for (std::size_t i = 0; i + 1 < pairs.size(); i += 2) {
        if (pairs[i].code == character.code) return pairs[i + 1].text;
    }
    return character.text;
}

int whole(double number) { return static_cast<int>(std::lround(number)); }

} // namespace

// Keeps a reference to the drawing, which must therefore outlive this object. The size is required
// even where typeSize and lineHeight are given, since it is read as their fallback.
BitmapFont::BitmapFont(const Drawing& font)
    : _font(font), _face(font.text("face"), font.number("typeSize", font.number("size"))) {
    _lineHeight = whole(font.number("lineHeight", font.number("size")));
    // By default the capitals stand in the middle of the line: with a line height of 50 and the
    // top of the H at -30, the base is 40 and the H fills 10 to 40.
    _base = whole(font.number("base", (_lineHeight - _face.outline("H").top) / 2));

    std::string wanted = font.text("chars", printableLatin1().c_str());
    if (wanted.find(' ') == std::string::npos) wanted += ' ';
    const std::vector<Character> characters = charactersOf(wanted);
    // Sized beforehand, so that the parallel tasks write to separate slots and the vector does not
    // move.
    _glyphs.resize(characters.size());
    inParallel(characters.size(), [&](std::size_t index) { _glyphs[index] = drawGlyph(characters[index]); });
}

BitmapFont::Glyph BitmapFont::drawGlyph(const Character& character) const {
    const std::string shown = standIn(_font, character);
    const Typeface::Outline outline = _face.outline(shown);
    const double padding = _font.number("padding", 0) + 2;
    // Rounding outwards puts the canvas on whole units, so the image's corner has a whole offset
    // from the pen.
    const double left = std::floor(outline.left - padding);
    const double top = std::floor(outline.top - padding);
    Canvas canvas{std::ceil(outline.right + padding) - left, std::ceil(outline.bottom + padding) - top};
    canvas.viewBox = fmt::format("{} {} {} {}", left, top, canvas.width, canvas.height);

    // The outline goes into a scope of this call's own, because other glyphs are drawn from the
    // same font at the same time.
    Scope scope(&_font.scope);
    scope.set("glyph", outline.path);
    const Image image = Image::fromSvg(writeSvg(_font, scope, canvas));
    const Box kept = image.visibleBox();
    const double spacing = _font.number("spacing", 0);
    // Half the spacing goes before the glyph, while the advance has all of it. Cropping moves the
    // corner, hence kept.x: with left -3, spacing 4 and kept.x 2, the offset is -1 + 2 = 1.
    return {.character = character,
            .image = image.cropped(kept),
            .left = whole(left + spacing / 2) + kept.x,
            .top = whole(top) + kept.y,
            .advance = whole(_face.width(shown) + spacing)};
}

int BitmapFont::kerning(const Glyph& first, const Glyph& second) const {
    const auto& [a, b] = std::tie(first.character, second.character);
    // Kerning digits would make a running score jitter.
    const auto isKerned = [](char32_t code) { return code < 0x7f && std::isalpha(static_cast<int>(code)); };
    // Limited to ASCII letters; the range test also keeps larger codes out of isalpha, which is
    // undefined for them.
    if (!isKerned(a.code) || !isKerned(b.code)) return 0;
    // What the pair gains or loses when set together: 40 for the pair against 22 and 21 alone
    // gives -3.
    return whole(_face.width(a.text + b.text) - _face.width(a.text) - _face.width(b.text));
}

void BitmapFont::save(const std::filesystem::path& stem) const {
    std::vector<Image> images;
    images.reserve(_glyphs.size());
    for (const Glyph& glyph : _glyphs) images.push_back(glyph.image);
    const std::optional<Page> page = pack(images, {.powerOfTwo = true});
    if (!page) throw _font.error("the characters do not fit one texture");
    const std::filesystem::path png = stem.string() + ".png";
    page->image.save(png);

    pugi::xml_document document;
    const auto font = addElement(document, "font");
    addElement(font, "info", {{"face", _font.name}, {"size", _font.number("size")}, {"smooth", 1}});
    addElement(font, "common",
               {{"lineHeight", _lineHeight},
                {"base", _base},
                {"scaleW", page->image.width()},
                {"scaleH", page->image.height()},
                {"pages", 1}});
    addElement(addElement(font, "pages"), "page", {{"id", 0.0}, {"file", png.filename().string()}});
    const auto chars = addElement(font, "chars");
    const auto kernings = addElement(font, "kernings");
    for (std::size_t i = 0; i < _glyphs.size(); ++i) {
        const Glyph& glyph = _glyphs[i];
        const Box& place = page->places[i];
        addElement(chars, "char",
                   {{"id", glyph.character.code},
                    {"x", place.x},
                    {"y", place.y},
                    {"width", place.width},
                    {"height", place.height},
                    {"xoffset", glyph.left},
                    {"yoffset", _base + glyph.top},
                    {"xadvance", glyph.advance}});
        // Tries the ordered pairs, a glyph with itself included, and writes only those whose
        // rounded kerning is not zero.
        for (const Glyph& next : _glyphs) {
            if (const int amount = kerning(glyph, next)) {
                addElement(kernings, "kerning",
                           {{"first", glyph.character.code}, {"second", next.character.code}, {"amount", amount}});
            }
        }
    }
    saveXml(document, stem.string() + ".fnt");
}

Image BitmapFont::sample(const std::string& background) const {
    const int margin = _lineHeight / 3;
    Image line = plainSheet(sheetWidth, _lineHeight + 2 * margin, background);
    int pen = margin;
    const Glyph* previous = nullptr;
    for (const Character& character : charactersOf(sampleText)) {
        const auto glyph = std::ranges::find(_glyphs, character.code, [](const Glyph& g) { return g.character.code; });
        // A character that the font lacks is skipped without an advance, and the next one is
        // kerned against the last one drawn.
        if (glyph == _glyphs.end()) continue;
        if (previous) pen += kerning(*previous, *glyph);
        line.overlay(glyph->image, pen + glyph->left, margin + _base + glyph->top);
        pen += glyph->advance;
        previous = &*glyph;
    }
    return line.cropped({0, 0, std::min(pen + margin, line.width()), line.height()});
}

} // namespace bake
