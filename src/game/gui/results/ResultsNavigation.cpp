/*
 * Builds the buttons under the results and finds out where Next leads. The search goes through the
 * selected map first, then turns to the following map, and an empty Xml from both leads to the map
 * screen. A level that is found travels as "levelID" in the action's info to
 * LevelNodeClickHandler.
 */
#include "game/gui/results/ResultsNavigation.h"

#include "game/User.h"
#include "game/core/Blob.h"
#include "game/core/Data.h"
#include "game/core/Skin.h"
#include "game/gui/buttons/NavButtons.h"
#include "game/gui/levelinfo/LevelInfoScreen.h"
#include "game/gui/map/LevelNodeClickHandler.h"
#include "game/gui/map/MapScreen.h"

namespace game {
namespace {

lkWidget& addRetry(lkWidget& row) { return row.create<ButtonNavRetry>().setupScript(&ResultsClickHandler::retryLevel); }

/// Empty after the selected map's last level.
Xml nextLevelOfMap() {
    std::vector<Xml> levels = data().selectedMapXML().children("level");
    // Sorted as numbers, since as text "10" would come before "9".
    std::ranges::stable_sort(levels, {}, [](const Xml& level) { return level.integer("id"); });
    const auto played =
        std::ranges::find(levels, blob().selectedLevel(), [](const Xml& level) { return level.attribute("id"); });
    // Of three levels with the second played, the distance to the end is 2, and played[1] is the
    // third. The last level gives 1 and an unknown id 0, and both answer empty.
    return levels.end() - played > 1 ? played[1] : Xml();
}

/// Selects the following map, if there is one, and answers its first level, if it has one.
Xml turnToNextMap() {
    const std::vector<std::string>& maps = data().mapIDs();
    const auto selected = std::ranges::find(maps, blob().selectedMap());
    if (maps.end() - selected <= 1) return {};
    // Must precede the next line, which reads the levels of whichever map is selected. The
    // selection stays even if that map has no levels.
    blob().setSelectedMap(selected[1]);
    const std::vector<Xml> levels = data().selectedMapXML().children("level");
    return levels.empty() ? Xml() : levels.front();
}

} // namespace

void ResultsNavigation::onCreate() {
    lkWidget& play = create<ButtonNavNext>().setupScript(&ResultsClickHandler::gotoNextLevel);
    lkWidget& retry = addRetry(*this);
    // A gap goes before each widget, so this one makes the right margin.
    lkWidget& empty = addSpacer(*this, {2, 2});

    frame().setSize(Skin::DESIGN_WIDTH, retry.frame().height());
    // This list sets the order from left to right, not the order of creation.
    call<lkWidgetLayouts>().fitHorizontally(frame(), {retry, play, empty});
}

void ResultsNavigationLoss::onCreate() { frame().setSize(addRetry(*this).frame().size()); }

void ResultsClickHandler::retryLevel() { user().changeScreen<LevelInfoScreen>(); }

void ResultsClickHandler::gotoNextLevel(lkAction& action) {
    Xml level = nextLevelOfMap();
    if (!level) level = turnToNextMap();
    if (!level) return user().changeScreen<MapScreen>();
    action.info["levelID"] = level.attribute("id");
    run<LevelNodeClickHandler>(action);
}

} // namespace game
