/*
 * Shows the level's title on a header strip. The frame takes its size from the header widget, and
 * the title's box and font follow the frame on each layout pass.
 */
#include "game/gui/levelinfo/LevelInfoHeader.h"

#include "game/core/Skin.h"
#include "game/gui/global/Chrome.h"
#include "host/runtime/Value.h"
#include "lumenkit/plugins/gpu/nodes/lkGpuTextNode.h"

namespace game {

void LevelHeader::onCreate() {
    frame().setSize(create<HeaderWidget>().frame().size());
    _levelTitle =
        addText(*this, frame().size(), "", isCakeSkin() ? Skin::TITLE_TEXT_FORMAT : Skin::DRAGON_PLAYTIME_LEVEL);
    if (isCakeSkin()) create<HeaderDots>();
}

void LevelHeader::setup(std::string_view levelID) { _levelTitle->setText(fmt::format("Level {}", levelID)); }

void LevelHeader::onRefreshLayout() {
    _levelTitle->setSize(frame().size());
    // Cut to a whole size: a strip 82 high gives 62 under the cake skin and 41 otherwise.
    _levelTitle->setFontSize(host::truncated((isCakeSkin() ? 0.76 : 0.5) * frame().height()));
}

} // namespace game
