/*
 * Packs images into the smallest square that holds them, trying sides that double from 64 up to
 * the largest texture. For each side, arrange gives every image a place out of a fresh FreeSpace,
 * or gives up at the first that does not fit. compose then trims the page to what is used and
 * pastes the images with their extruded edges.
 */
#include "bake/art/Packer.h"

#include <algorithm>
#include <bit>
#include <numeric>
#include <utility>

#include "bake/art/Frames.h"

namespace bake {
namespace {

bool contains(const Box& outer, const Box& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.right() <= outer.right() &&
           inner.bottom() <= outer.bottom();
}

// The comparisons are strict, so boxes that merely touch do not overlap.
bool overlap(const Box& a, const Box& b) {
    return a.x < b.right() && b.x < a.right() && a.y < b.bottom() && b.y < a.bottom();
}

/// The "maximal rectangles" method: free space is every largest empty box, and a newcomer takes the topmost that fits.
class FreeSpace {
public:
    explicit FreeSpace(int side) : _boxes{{0, 0, side, side}} {}

    std::optional<Box> take(int width, int height) {
        std::optional<Box> best;
        for (const Box& box : _boxes) {
            if (box.width < width || box.height < height) continue;
            // Comparing y before x picks the topmost box and, among equals, the leftmost.
            if (!best || std::pair(box.y, box.x) < std::pair(best->y, best->x)) best = Box{box.x, box.y, width, height};
        }
        if (best) cutOut(*best);
        return best;
    }

private:
    void cutOut(const Box& used) {
        // Free boxes may overlap one another, so each one the newcomer touches must be cut, not
        // just the one it was placed in.
        for (const Box& box : std::exchange(_boxes, {})) {
            if (!overlap(box, used)) {
                add(box);
                continue;
            }
            // The four strips left, right, above and below keep the full height or width of the
            // box. Cutting 20 by 10 from the corner of a 64 square leaves 44 by 64 on the right
            // and 64 by 54 below; the other two are empty.
            add({box.x, box.y, used.x - box.x, box.height});
            add({used.right(), box.y, box.right() - used.right(), box.height});
            add({box.x, box.y, box.width, used.y - box.y});
            add({box.x, used.bottom(), box.width, box.bottom() - used.bottom()});
        }
    }

    // Keeps the rule that no free box lies within another. Empty strips, and those with a negative
    // size where the used box sticks out, are dropped here.
    void add(const Box& box) {
        if (box.width <= 0 || box.height <= 0) return;
        if (std::ranges::any_of(_boxes, [&](const Box& other) { return contains(other, box); })) return;
        std::erase_if(_boxes, [&](const Box& other) { return contains(box, other); });
        _boxes.push_back(box);
    }

    std::vector<Box> _boxes;
};

std::optional<std::vector<Box>> arrange(const std::vector<Image>& images, int side, int margin) {
    std::vector<std::size_t> order(images.size());
    std::iota(order.begin(), order.end(), 0);
    // Tallest first; the stable sort keeps equal heights in the given order, so the layout is
    // repeatable.
    std::ranges::stable_sort(order, std::greater(), [&](std::size_t index) { return images[index].height(); });

    FreeSpace space(side);
    std::vector<Box> places(images.size());
    for (auto next = order.begin(); next != order.end(); ++next) {
        const Image& image = images[*next];
        // Looks only at images already placed, since the others have no place to share yet.
        const auto twin = std::find_if(order.begin(), next, [&](std::size_t index) { return images[index] == image; });
        if (twin != next) {
            places[*next] = places[*twin];
            continue;
        }
        const auto box = space.take(image.width() + 2 * margin, image.height() + 2 * margin);
        if (!box) return {};
        // The space taken includes the margin, the place does not: a 10 by 10 image with margin 2
        // takes 14 by 14, and at the origin its place starts at (2, 2).
        places[*next] = {box->x + margin, box->y + margin, image.width(), image.height()};
    }
    return places;
}

Page compose(const std::vector<Image>& images, std::vector<Box> places, const PackingRules& rules) {
    const auto extent = [&](int (Box::*edge)() const) {
        // Starting from 1 keeps the page from being empty when there are no images.
        int reach = 1;
        for (const Box& place : places) reach = std::max(reach, (place.*edge)() + rules.extrusion);
        // A reach of 50 becomes 64. The sides tried are powers of two, so this cannot exceed them.
        return rules.powerOfTwo ? static_cast<int>(std::bit_ceil(static_cast<unsigned>(reach))) : reach;
    };
    Image page(extent(&Box::right), extent(&Box::bottom));
    for (std::size_t i = 0; i < images.size(); ++i) page.paste(images[i], places[i].x, places[i].y, rules.extrusion);
    return {std::move(page), std::move(places)};
}

} // namespace

std::optional<Page> pack(const std::vector<Image>& images, const PackingRules& rules) {
    for (int side = 64; side <= largestTexture; side *= 2) {
        if (auto places = arrange(images, side, rules.extrusion)) return compose(images, std::move(*places), rules);
    }
    return {};
}

} // namespace bake
