/*
 * Turns pictures into finished frames. drawFrames first lists the frames of each picture in order,
 * then runs draw on them in parallel to fill in name and image. draw puts the timing variables in
 * scope, has the SVG written and passes it to rasterize, which goes through the cache if there is
 * one. The frames point into the given pictures, so that vector must outlive the result.
 */
#include "bake/art/Frames.h"

#include <algorithm>
#include <cmath>

#include "bake/Parallel.h"
#include "bake/art/Expression.h"
#include "bake/art/SvgWriter.h"

namespace bake {
namespace {

int wholeNumber(const Drawing& picture, const char* attribute, std::optional<double> fallback = {}) {
    const double number = picture.number(attribute, fallback);
    // Negating the whole range test also refuses NaN, which fails every comparison.
    if (!(number >= 1 && number <= largestTexture) || number != std::floor(number)) {
        throw picture.error(fmt::format("{} must be a whole number from 1 to {}", attribute, largestTexture));
    }
    return static_cast<int>(number);
}

Image rasterize(const std::string& svg, const Cache* cache, double zoom) {
    if (!cache) return Image::fromSvg(svg, zoom);
    // Filled only if the callback runs, so a new image need not be read back from its file.
    std::optional<Image> fresh;
    const auto entry = cache->fetch(Digest().add(fmt::format("frame 1 x{}", zoom)).add(svg), [&](const auto& folder) {
        fresh.emplace(Image::fromSvg(svg, zoom)).save(folder / "frame.png");
    });
    return fresh ? std::move(*fresh) : Image::load(entry / "frame.png");
}

void draw(Frame& frame, const Cache* cache, double zoom) {
    const Drawing& picture = *frame.picture;
    const Canvas canvas{.width = static_cast<double>(wholeNumber(picture, "width")),
                        .height = static_cast<double>(wholeNumber(picture, "height")),
                        .viewBox = picture.text("viewBox", ""),
                        .wrap = picture.text("wrap", "")};
    const double frames = picture.number("frames", 1);
    Scope scope(&picture.scope);
    scope.set("width", canvas.width);
    scope.set("height", canvas.height);
    scope.set("frames", frames);
    scope.set("frame", frame.index);
    // With 4 frames, t runs 0, 0.25, 0.5, 0.75 and u runs 0, 0.33, 0.67, 1. The max keeps a single
    // frame from dividing 0 by 0.
    scope.set("t", frame.index / frames);
    scope.set("u", frame.index / std::max(1.0, frames - 1));

    frame.name = frames > 1 ? fmt::format("{}_{:02}", picture.name, frame.index) : picture.name;
    if (const auto pattern = picture.element.node.attribute("frameName")) {
        frame.name = interpolate(pattern.value(), scope).text();
    }
    frame.image = rasterize(writeSvg(picture, scope, canvas), cache, zoom);
}

} // namespace

std::vector<Frame> drawFrames(const std::vector<Drawing>& pictures, const Cache* cache, double zoom) {
    std::vector<Frame> frames;
    for (const Drawing& picture : pictures) {
        for (int index = 0; index < wholeNumber(picture, "frames", 1); ++index) frames.push_back({&picture, index});
    }
    // The vector already has its full size, so no element moves while each job writes to its own.
    inParallel(frames.size(), [&](std::size_t index) {
        const Element& element = frames[index].picture->element;
        element.file->blame(element.node, [&] { draw(frames[index], cache, zoom); });
    });
    return frames;
}

} // namespace bake
