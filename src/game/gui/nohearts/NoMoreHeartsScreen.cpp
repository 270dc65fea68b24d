/*
 * Fills the no-more-hearts screen with its panel, and in the dragon skin sets a wall with header
 * and footer behind it.
 */
#include "game/gui/nohearts/NoMoreHeartsScreen.h"

#include "game/gui/ScreenLayout.h"
#include "game/gui/global/Chrome.h"
#include "game/gui/nohearts/NoMoreHeartsWidget.h"
#include "lumenkit/plugins/gpu/nodes/lkGpuSpriteNode.h"

namespace game {
namespace {

/// The cave wall between header and footer.
class DragonLivesBackground final : public lkWidget, public IListener {
    void onCreate() override {
        _back = addPicture(*this, "wallpaper_middle");
        _header = create<HeaderWidget>();
        _header->layoutPadScale = 0;
        _footer = create<FooterWidget>();
    }

    void onRefreshLayout() override {
        coverScene(*this);
        stackDown(*this, frame().subRect(0), {_header, _footer}, minimumPad(frame()));
        // The header and footer must have their places by now, as the wall is stretched between
        // them.
        fillBetween(_back, _header, _footer);
    }

    Link<lkGpuSpriteNode> _back;
    Link<lkWidget> _header, _footer;
};

} // namespace

void NoMoreHeartsScreen::onChangeTo() {
    // Created before the panel, so that the panel is drawn over it.
    if (isDragonSkin()) create<DragonLivesBackground>();
    create<NoMoreHeartsWidget>();
}

} // namespace game
