/*
 * Builds the two rows above the map and the star counter in the second of them. Parts are created
 * once in onCreate, and onRefreshLayout places them again on each layout. The skin decides
 * pictures, text formats and a few offsets.
 */
#include "game/gui/map/MapHeader.h"

#include "game/User.h"
#include "game/core/Skin.h"
#include "game/gui/ScreenLayout.h"
#include "game/gui/buttons/ButtonInbox.h"
#include "game/gui/buttons/MenuButtons.h"
#include "game/gui/global/Chrome.h"
#include "game/gui/map/lives/LivesWidget.h"
#include "lumenkit/plugins/gpu/nodes/lkGpuSpriteNode.h"
#include "lumenkit/plugins/gpu/nodes/lkGpuTextNode.h"
#include "lumenkit/utils/lkNumbers.h"

namespace game {

void MapHeader::onCreate() {
    // The row takes its size from the header background that it creates here.
    frame().setSize(create<HeaderWidget>().frame().size());
    _hearts = create<LivesWidget>();
    _hearts->layoutPadScale = 0;
    _settings = create<SettingsButton>();
    if (isCakeSkin()) create<HeaderDots>();
}

void MapHeader::onRefreshLayout() {
    call<lkWidgetLayouts>().fitHorizontally(frame().subRect(host::truncated(Skin::TINY_PAD())), {_hearts, _settings});
    call<lkWidgetLayouts>().centerVertically(frame(), {_hearts, _settings});
    // The dragon skin's hearts hang at the top of their row.
    if (isDragonSkin()) _settings->setTransformY(_hearts->transformY());
}

void MapSubHeader::onCreate() {
    frame().setSize(Skin::DESIGN_WIDTH, 150);
    _inbox = create<ButtonInbox>();
    _totalstars = create<StarsTotalWidget>();
}

void MapSubHeader::onRefreshLayout() { placeAtSides(*this, _inbox, _totalstars); }

void StarsTotalWidget::onCreate() {
    frame().setSize(110, 144);
    lkGpuSpriteNode& icon = addPicture(*this, isCakeSkin() ? "starCounter" : "scoreBar_goal");
    if (isDragonSkin()) icon.setScale(1.2);
    centerAcross(icon, frame(), 0);

    // The total is read once, at creation; the text does not follow later changes.
    lkGpuTextNode& amount = addText(*this, {96, 48}, lkNumbers::formatInt(user().totalStars()),
                                    isCakeSkin() ? Skin::TOTAL_STARS_TEXT_FORMAT : Skin::DRAGON_MAP_STARCOUNT);
    // The frame is 144 high, so the number goes to 92 in the cake skin and to 96 otherwise.
    centerAcross(amount, frame(), frame().height() - (isCakeSkin() ? 52 : 48));
}

} // namespace game
