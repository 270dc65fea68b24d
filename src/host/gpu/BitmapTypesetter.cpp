/*
 * Lays text out with the glyphs of a bitmap font, as patches that share the font's page. Setting a
 * text breaks it into lines and keeps the glyph and pen position of each letter placed; measuring
 * and drawing work from that result, so they must come after it. Lines are broken in font pixels,
 * which is why the wrap width is divided by the scale first.
 */
#include <utility>

#include "host/display/text/Characters.h"
#include "host/gpu/BitmapFont.h"
#include "host/gpu/Typesetter.h"

namespace host::gpu {
namespace {

/// Works in the font's own pixels, and scales the results.
class BitmapTypesetter final : public Typesetter {
public:
    // The font is held by reference, so it must outlive the typesetter.
    explicit BitmapTypesetter(const BitmapFont& font) : _font(font) {}

    void set(std::string_view text, const Rules& rules) override {
        _scale = rules.fontSize / _font.size();
        _letters.clear();
        _lines.clear();
        _widest = 0;
        _slack = slackBefore(rules.align);
        const std::u32string characters = fromUtf8(text);
        for (std::u32string_view rest = characters; !rest.empty();) {
            const Line line = takeLine(rest, rules.wrapWidth / _scale, rules.cutsWords);
            _widest = std::max(_widest, line.width);
            _lines.push_back(line);
        }
    }

    Size size() const override {
        return {_widest * _scale, static_cast<double>(_lines.size()) * _font.lineHeight() * _scale};
    }

    Rect ink() const override {
        Rect all;
        forEachLetter({}, [&](const Rect& area, const Rect&) { all = all.united(area); });
        return all;
    }

    void draw(Mesh& mesh, Point origin, VertexColor color, double) const override {
        mesh.page = _font.page();
        mesh.smoothing = _font.smoothing();
        forEachLetter(origin, [&](const Rect& area, const Rect& region) {
            mesh.patches.push_back(makePatch(area, region, color));
        });
    }

private:
    struct Letter {
        const BitmapFont::Glyph* glyph;
        double pen;
    };
    struct Line {
        /// Its letters follow those of the line before, up to here.
        std::size_t end;
        /// Without the spaces at its end.
        double width;
    };

    /// Moves as much as makes one line from the front of the text into `_letters`.
    Line takeLine(std::u32string_view& text, double room, bool cutsWords) {
        const std::size_t start = _letters.size();
        Line line{start, 0};
        Line beforeSpace = line;
        std::u32string_view afterSpace;
        double pen = 0;
        for (char32_t previous = 0; !text.empty();) {
            const std::u32string_view fromHere = text;
            char32_t character = text.front();
            text.remove_prefix(1);
            // Skipped, so that the line feed behind it ends the line and the pair counts as one
            // break, not two.
            if (character == '\r' && text.starts_with('\n')) continue;
            if (character == '\n' || character == '\r') break;
            if (character == '\t') character = ' ';
            if (character == ' ') {
                // Noted before the glyph is looked up, so a line can break here even when the font
                // has no glyph for a space.
                beforeSpace = line;
                afterSpace = text;
            }
            const BitmapFont::Glyph* glyph = _font.glyph(character);
            if (!glyph) continue;

            const double left = pen + _font.kerning(std::exchange(previous, character), character);
            pen = left + glyph->advance;
            if (character == ' ') continue;
            // With advances of 10 and no kerning, "ab cd" in a room of 45 overflows at d. The line
            // goes back to ab with a width of 20, c is dropped from the letters, and the next line
            // starts again at c.
            if (pen > room && beforeSpace.end > start) {
                text = afterSpace;
                _letters.resize(beforeSpace.end);
                return beforeSpace;
            }
            // A line takes at least one letter however narrow the room is; otherwise nothing would
            // leave the text and the caller's loop would never end.
            if (pen > room && cutsWords && line.end > start) {
                text = fromHere;
                break;
            }
            _letters.push_back({glyph, left});
            line = {_letters.size(), pen};
        }
        return line;
    }

    template <class Visit>
    void forEachLetter(Point origin, Visit visit) const {
        // Runs on through all rows, since the end of a line counts from the first letter of the
        // whole text.
        std::size_t next = 0;
        for (std::size_t row = 0; row < _lines.size(); ++row) {
            const double left = origin.x + std::round((_widest - _lines[row].width) * _slack * _scale);
            const double top = origin.y + static_cast<double>(row) * _font.lineHeight() * _scale;
            for (; next < _lines[row].end; ++next) {
                const auto& [glyph, pen] = _letters[next];
                if (glyph->area.empty()) continue;
                visit(Matrix{_scale, 0, 0, _scale, left + pen * _scale, top}.apply(glyph->area), glyph->region);
            }
        }
    }

    const BitmapFont& _font;
    double _scale = 1;
    double _widest = 0;
    double _slack = 0;
    std::vector<Letter> _letters;
    std::vector<Line> _lines;
};

} // namespace

std::unique_ptr<Typesetter> makeBitmapTypesetter(const BitmapFont& font) {
    return std::make_unique<BitmapTypesetter>(font);
}

} // namespace host::gpu
