/*
 * Draws each filled cell of a grid as a white square on a slightly larger backing square, scaled
 * to fit the given room.
 */
#include "game/gui/game/display/PatternBadge.h"

#include "game/core/Skin.h"
#include "lumenkit/plugins/gpu/nodes/lkGpuQuadNode.h"

namespace game {
namespace {

constexpr double largestCell = 15;

} // namespace

PatternBadge& PatternBadge::setup(const IntGrid& pattern, Size room) {
    // A pattern of 5 by 4 in a room of 50 by 40 gets cells of 10. One of 2 by 2 could have 20, but
    // is held to 15.
    const double pitch = std::min({largestCell, room.width / pattern.cols(), room.height / pattern.rows()});
    frame().setSize(pitch * pattern.cols(), pitch * pattern.rows());

    const auto drawSquares = [&](double side, std::uint32_t color) {
        for (const Cell cell : pattern.cells()) {
            if (pattern[cell] == 0) continue;
            const double inset = (pitch - side) / 2;
            auto& square = create<lkGpuQuadNode>().setup(side, side, color).attach();
            square.setPosition(cell.x * pitch + inset, cell.y * pitch + inset);
        }
    };
    // The backings reach 1.5 into the neighbouring cells, where the white begins at 1, so all of
    // them must be made before the first white square.
    drawSquares(pitch + 3, Skin::DARK_DAMPEN_COLOR);
    drawSquares(pitch - 2, 0xFFFFFF);
    return *this;
}

} // namespace game
