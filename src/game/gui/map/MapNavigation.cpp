/*
 * Shows which page is selected and offers arrows to turn it. The arrows run
 * MapNavigationClickHandler, whose changeMap message comes back here to update the number as the
 * flight begins. disableMapNav then takes the arrows' hit boxes away, and mapChangeComplete
 * restores them at the landing.
 */
#include "game/gui/map/MapNavigation.h"

#include "game/core/Blob.h"
#include "game/core/Skin.h"
#include "game/gui/ScreenLayout.h"
#include "game/gui/buttons/ArrowButtons.h"
#include "game/gui/global/Chrome.h"
#include "game/gui/map/MapNavigationClickHandler.h"
#include "game/gui/map/Messages.h"
#include "lumenkit/plugins/gpu/nodes/lkGpuTextNode.h"

namespace game {

using Paging = MapNavigationClickHandler;

void MapNavigation::declare(Type<MapNavigation>& type) {
    type.listen(msg::changeMap, &MapNavigation::setPage);
    type.listen(msg::mapChangeComplete, &MapNavigation::mapChangeComplete);
    type.listen(msg::disableMapNav, &MapNavigation::disableMapNav);
    type.action(Paging::PREV, &MapNavigation::arrowClicked);
    type.action(Paging::NEXT, &MapNavigation::arrowClicked);
}

void MapNavigation::onCreate() {
    if (isCakeSkin()) {
        frame().setSize(Skin::DESIGN_WIDTH, 88 + creatorAs<lkWidget>()->frame().height() / PHI / 40);
        _pageNumber = addText(*this, {100, 80}, "", Skin::PAGE_NUMBER_TEXT).withSize(60);
    } else {
        frame().setSize(create<FooterWidget>().frame().size());
        _pageNumber = addText(*this, {200, 100}, "", Skin::DRAGON_PLAYTIME_LEVEL).withSize(60);
    }
    // Needs the text node made above, in either skin.
    setPage(blob().selectedMap());

    _prevButton = create<ButtonArrowPrevLarge>().setup(&Paging::prevMap, Paging::PREV);
    _nextButton = create<ButtonArrowNextLarge>().setup(&Paging::nextMap, Paging::NEXT);
    // Sets the arrows for the starting page, so the first page does not offer a previous one.
    call<Paging>().refreshPermissions();
}

void MapNavigation::onRefreshLayout() {
    centerIn(_pageNumber, frame());
    placeAtSides(*this, _prevButton, _nextButton);
}

void MapNavigation::setPage(std::string_view mapID) {
    // Pages count from 0 but are shown from 1: index 2 of 12 reads "3 / 12". An unknown map reads
    // as page 1.
    _pageNumber->setText(fmt::format("{} / {}", Paging::pageOf(mapID) + 1, Paging::pageCount()));
}

void MapNavigation::mapChangeComplete() {
    enableArrows(true);
    // Visible hit boxes alone are not enough: turn also disallowed both actions, and the new page
    // may be the first or last.
    call<Paging>().refreshPermissions();
}

void MapNavigation::enableArrows(bool enabled) {
    _prevButton->hitbox().setVisible(enabled);
    _nextButton->hitbox().setVisible(enabled);
}

void MapNavigation::arrowClicked() { playEffect("navigationArrow"); }

} // namespace game
