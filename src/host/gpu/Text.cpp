/*
 * Lays text out on demand and turns it into a mesh. The setters store the new value and drop the
 * cached layout; the next question about bounds, font size or mesh goes through layout(), which
 * rebuilds what is missing. The typesetter keeps the lines of its latest set() call, so it is read
 * only after layout() has run. The mesh is cached apart from the layout, by the density it was
 * drawn for.
 */
#include "host/gpu/Text.h"

#include <limits>

#include "host/gpu/BitmapFont.h"
#include "host/gpu/Typesetter.h"

namespace host::gpu {
namespace {

constexpr double unlimited = std::numeric_limits<double>::infinity();
constexpr double smallestFontSize = 3;
constexpr double largestFontSize = 1000;

} // namespace

Text::Text(std::shared_ptr<const FontRegistry> fonts, Size box, std::string text, TextStyle style)
    : _fonts(std::move(fonts)), _box(box), _text(std::move(text)), _style(std::move(style)) {}

Text::~Text() = default;

void Text::setText(std::string_view text) {
    if (text == _text) return;
    _text = text;
    _layout.reset();
    changed();
}

void Text::setStyle(const TextStyle& style) {
    if (style == _style) return;
    // A typesetter is made for one font, so only another font name discards it.
    if (style.fontName != _style.fontName) _typesetter.reset();
    _style = style;
    _layout.reset();
    changed();
}

Rect Text::textBounds() const {
    // layout() has to run first, since it creates the typesetter that the next line reads.
    const Point origin = layout().origin;
    return Matrix::translation(origin.x, origin.y).apply(_typesetter->ink());
}

double Text::shownFontSize() const { return layout().fontSize; }

Rect Text::localBounds() const {
    const Size box = _style.autoSize == AutoSize::none ? _box : layout().box;
    return {0, 0, box.width, box.height};
}

// At a scaleX of 2, a width of 100 makes the box 50 wide. A scale of 0 gives an infinity or NaN,
// which resize() ignores.
void Text::setWidth(double width) { resize({width / std::abs(scaleX()), _box.height}); }

void Text::setHeight(double height) { resize({_box.width, height / std::abs(scaleY())}); }

void Text::resize(Size box) {
    if (box == _box || !std::isfinite(box.width + box.height)) return;
    _box = box;
    _layout.reset();
    changed();
}

const Text::Layout& Text::layout() const {
    // A new revision of the registry can make the same name lead to another font, so the
    // typesetter and layout are rebuilt.
    if (!_typesetter || _fontsRevision != _fonts->revision()) {
        const BitmapFont* font = _fonts->find(_style.fontName);
        _typesetter = font ? makeBitmapTypesetter(*font) : makeDeviceTypesetter(_style.fontName);
        _fontsRevision = _fonts->revision();
        _layout.reset();
    }
    if (_layout) return *_layout;

    const bool growsAcross = _style.autoSize == AutoSize::horizontal || _style.autoSize == AutoSize::bothDirections;
    const bool growsDown = _style.autoSize == AutoSize::vertical || _style.autoSize == AutoSize::bothDirections;
    // A direction that grows gets infinite room, so it never makes the text too large.
    const double fontSize = typeset({growsAcross ? unlimited : _box.width, growsDown ? unlimited : _box.height});
    const Size block = _typesetter->size();
    const Size box{growsAcross ? block.width : _box.width, growsDown ? block.height : _box.height};
    // Whole units keep the letters on the pixel grid.
    const Point origin{std::round((box.width - block.width) * slackBefore(_style.hAlign)),
                       std::round((box.height - block.height) * slackBefore(_style.vAlign))};
    // Makes mesh() draw again, also when only the text or colour has changed.
    _meshDensity = 0;
    return _layout.emplace(Layout{box, fontSize, origin});
}

double Text::typeset(Size room) const {
    const auto fitsAt = [&](double fontSize) {
        // Shrinking reads better than a word cut in two.
        _typesetter->set(_text, {fontSize, _style.wordWrap ? room.width : unlimited, !_style.autoScale, _style.hAlign});
        constexpr double roundingError = 1e-6;
        const Size block = _typesetter->size();
        return block.width <= room.width + roundingError && block.height <= room.height + roundingError;
    };
    const double wanted = _style.fontSize >= 1 ? std::min(_style.fontSize, largestFontSize) : 1;
    // fitsAt() also sets the text, so it must be called even when the style forbids shrinking.
    if (fitsAt(wanted) || !_style.autoScale || wanted <= smallestFontSize) return wanted;

    double fitting = smallestFontSize;
    // Halves the range between a size taken as fitting and one known to be too large. From 12,
    // with 8 the largest that fits, it tries 7, 9 and 8.
    for (double tooLarge = std::ceil(wanted); tooLarge - fitting > 1;) {
        const double middle = std::floor((fitting + tooLarge) / 2);
        (fitsAt(middle) ? fitting : tooLarge) = middle;
    }
    // The last size tried may have been too large, so the text is set again at the chosen one. The
    // smallest size is kept even if it does not fit.
    fitsAt(fitting);
    return fitting;
}

const Mesh& Text::mesh(const PaintState& state) const {
    const Point origin = layout().origin;
    const double density = _typesetter->densityFor(state);
    if (density != _meshDensity) {
        _meshDensity = density;
        _mesh.patches.clear();
        _mesh.opaquePixels = false;
        _typesetter->draw(_mesh, origin, VertexColor::of(_style.color), density);
    }
    return _mesh;
}

} // namespace host::gpu
