/*
 * Works out page numbers from the order of data().mapIDs() and turns pages by sending messages.
 * The current page is not stored here but found from the saved selected map, which MapController
 * updates on changeMap.
 */
#include "game/gui/map/MapNavigationClickHandler.h"

#include "game/User.h"
#include "game/core/Blob.h"
#include "game/core/Data.h"
#include "game/gui/map/Messages.h"

namespace game {

int MapNavigationClickHandler::pageOf(std::string_view mapID) {
    const std::vector<std::string>& ids = data().mapIDs();
    const auto found = std::ranges::find(ids, mapID);
    return found == ids.end() ? 0 : static_cast<int>(found - ids.begin());
}

int MapNavigationClickHandler::pageCount() { return static_cast<int>(data().mapIDs().size()); }

void MapNavigationClickHandler::refreshPermissions() {
    const auto offer = [](std::string_view action, bool possible) {
        possible ? user().clearAction(action) : user().disallowAction(action);
    };
    const int page = pageOf(blob().selectedMap());
    offer(PREV, page > 0);
    // With 5 pages, the last index is 4 and next is refused there; with no pages both directions
    // are refused.
    offer(NEXT, page < pageCount() - 1);
}

void MapNavigationClickHandler::turn(int pages) {
    const int page = pageOf(blob().selectedMap()) + pages;
    // Checked here as well, so the index below stays within the list.
    if (page < 0 || page >= pageCount()) return;

    shout(msg::changeMap, data().mapIDs()[page]);
    // Until the flight lands.
    user().disallowAction(PREV);
    user().disallowAction(NEXT);
    shout(msg::disableMapNav);
}

} // namespace game
