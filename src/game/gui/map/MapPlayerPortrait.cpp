#include "game/gui/map/MapPlayerPortrait.h"

#include "game/core/Skin.h"
#include "game/gui/social/ProfilePicture.h"
#include "lumenkit/plugins/gpu/nodes/lkGpuShapeNode.h"

namespace game {

void MapPlayerPortrait::setup(std::string_view facebookID) {
    constexpr double photo = 40;
    const auto addRim = [&](double width, std::uint32_t color) {
        centerIn(create<lkGpuShapeNode>().drawRoundedRect(photo + 2 * width, -1, width + 1, color).attach(), frame());
    };
    frame().setSize(photo, photo);
    addRim(5, Skin::BROWN_DARK_TEXT_COLOR);
    addRim(3, Skin::BEIGE_TEXT_COLOR);
    create<ProfilePicture>().setup(facebookID, photo);

    // It overhangs the node, so that a number of two digits stays readable.
    const Size node = creatorAs<lkWidget>()->frame().size();
    centerAt(*this, node.width + 2, node.height - photo / 2);
}

} // namespace game
