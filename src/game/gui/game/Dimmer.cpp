#include "game/gui/game/Dimmer.h"

#include "game/core/Skin.h"
#include "lumenkit/plugins/gpu/nodes/lkGpuQuadNode.h"

namespace game {

void Dimmer::declare(Type<Dimmer>& type) {
    type.listen(msg::tileHideGreyout, &Dimmer::release);
    // Only the dimmers from before that shout hear it, and not those that its listeners make.
    type.listen(msg::tileShowGreyout, &Dimmer::release);
}

Dimmer& Dimmer::cover(const Rect& area) {
    const std::uint32_t color = isCakeSkin() ? Skin::DARK_DAMPEN_COLOR : Skin::DRAGON_GAME_COLOR;
    auto& quad = create<lkGpuQuadNode>().setup(area.width, area.height, color, Skin::DARK_DAMPEN_ALPHA);
    quad.attach().setPosition(area.x, area.y);
    return *this;
}

} // namespace game
