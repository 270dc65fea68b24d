/*
 * Sets text through TextLayout and draws it into a bitmap that becomes a new page at each drawing.
 * Setting builds the layout, which measuring and drawing then read; empty text leaves none, so its
 * size is zero and nothing is drawn. The density says how many bitmap pixels a unit gets, and the
 * finished patch is scaled back into units.
 */
#include "host/display/Canvas.h"
#include "host/display/text/Characters.h"
#include "host/display/text/TextLayout.h"
#include "host/gpu/Page.h"
#include "host/gpu/Typesetter.h"

namespace host::gpu {
namespace {

constexpr double longestSide = 2048;

TextAlign textAlignOf(HAlign align) {
    return align == HAlign::left ? TextAlign::left : align == HAlign::center ? TextAlign::center : TextAlign::right;
}

/// Draws the whole block in white on a page of its own, which the text's colour then tints.
class DeviceTypesetter final : public Typesetter {
public:
    explicit DeviceTypesetter(std::string fontName) : _style{.font = std::move(fontName), .color = 0xFFFFFF} {}

    void set(std::string_view text, const Rules& rules) override {
        _layout.reset();
        if (text.empty()) return;
        _style.size = rules.fontSize;
        _style.align = textAlignOf(rules.align);
        TextLayout::Options options{.wrap = std::isfinite(rules.wrapWidth), .cutsWords = rules.cutsWords};
        if (options.wrap) options.width = rules.wrapWidth;
        _layout.emplace(fromUtf8(text), _style, std::span<const TextRun>{}, options);
        // Zero without wrapping. In a width of 200, a block 120 wide with a slack of 0.5 is
        // indented by 40, which drawing takes off again so that the block starts at the bitmap's
        // edge.
        _indent = std::round(std::max(0.0, options.width.value_or(0) - size().width) * slackBefore(rules.align));
    }

    Size size() const override { return _layout ? _layout->size() : Size{}; }
    Rect ink() const override { return {0, 0, size().width, size().height}; }

    /// Follows the window exactly, but the text's own scale only in steps, as that may change at every frame.
    double densityFor(const PaintState& state) const override {
        // Rounds the text's own scale up to a power of two: 1.5 gives one step and so twice the
        // density. The 0.01 keeps a scale a hair above 1, such as 1.005, from doubling it. Steps
        // are held between an eighth and four times.
        const double steps = std::ceil(std::log2(state.localDensity() / state.density) - 0.01);
        const Rect area = paddedInk();
        return std::min(state.density * std::exp2(std::clamp(steps, -3.0, 2.0)),
                        longestSide / std::max(area.width, area.height));
    }

    void draw(Mesh& mesh, Point origin, VertexColor color, double density) const override {
        // Also turns away a density that is zero, infinite or not a number, as the patch is
        // divided by it below.
        if (!_layout || !std::isnormal(density)) return;
        const Matrix toPixels = Matrix::translation(origin.x, origin.y).then(Matrix::scaling(density, density));
        const Rect pixels = wholePixels(toPixels.apply(paddedInk()));
        Bitmap bitmap(static_cast<int>(pixels.width), static_cast<int>(pixels.height));
        const Matrix toBitmap =
            Matrix::translation(-_indent, 0).then(toPixels).then(Matrix::translation(-pixels.x, -pixels.y));
        // The canvas lives only within this statement, so it is gone before the bitmap is moved
        // into the page.
        if (const Canvas canvas(bitmap); concatenate(canvas, toBitmap)) _layout->draw(canvas, 0, _layout->lineCount());

        mesh.page = std::make_shared<Page>(std::move(bitmap), TextureOptions{});
        mesh.smoothing = Smoothing::bilinear;
        mesh.patches.push_back(makePatch(Matrix::scaling(1 / density, 1 / density).apply(pixels), {0, 0, 1, 1}, color));
    }

private:
    /// Letters may lean out of their lines.
    Rect paddedInk() const { return grown(ink(), _style.size / 4); }

    host::TextStyle _style;
    std::optional<TextLayout> _layout;
    /// How far the layout's own alignment moved the block.
    double _indent = 0;
};

} // namespace

std::unique_ptr<Typesetter> makeDeviceTypesetter(const std::string& fontName) {
    return std::make_unique<DeviceTypesetter>(fontName);
}

} // namespace host::gpu
