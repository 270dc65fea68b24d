/*
 * Assembles the map screen from header, subheader, map and page navigation, and stacks them in
 * that order from the top. onCreate does the one-time work, onChangeTo builds the widgets and
 * prepares pictures for the screens that follow, and onRefreshLayout places it all. On staging, a
 * "level" console command goes through the same LevelNodeClickHandler as a press on a node.
 */
#include "game/gui/map/MapScreen.h"

#include "game/User.h"
#include "game/core/Data.h"
#include "game/core/Tutorial.h"
#include "game/gui/ScreenLayout.h"
#include "game/gui/avatars/AvatarPortrait.h"
#include "game/gui/game/GameAvatarDragon.h"
#include "game/gui/game/GameScreen.h"
#include "game/gui/map/LevelNodeClickHandler.h"
#include "game/gui/map/MapController.h"
#include "game/gui/map/MapHeader.h"
#include "game/gui/map/MapNavigation.h"
#include "host/runtime/Heap.h"
#include "lumenkit/plugins/console/lkCommandManager.h"
#include "lumenkit/plugins/gpu/nodes/lkGpuSpriteNode.h"

namespace game {

void MapScreen::declare(Type<MapScreen>& type) { type.action("gotoLevelCheat", &MapScreen::gotoLevelCheat); }

void MapScreen::onCreate() {
    attachToLayer("mid");
    if (STAGING()) registerLevelCommand();
    user().refreshUnreadMessageCount();
}

void MapScreen::onChangeTo() {
    // The widgets created below take sizes from the screen, so the scale is set first.
    scaleToWidth();
    if (isDragonSkin()) _back = addPicture(*this, "wallpaper_middle");
    _header = create<MapHeader>();
    _subheader = create<MapSubHeader>();
    _map = create<MapController>();
    _nav = create<MapNavigation>();

    _header->layoutPadScale = 0;
    _subheader->layoutPadScale = 0.2;
    _subheader->layoutScaleWeight = 2;
    _map->layoutScaleWeight = 6;
    _nav->layoutScaleWeight = isCakeSkin() ? 1 : 0;

    tutorial().checkTutorial();
    // Lifts any ban on the actions that carry the menu flag.
    user().clearFlag(Globals::ACTION_FLAG_MENU);
    // For the level's sheet, which shows them.
    AvatarPortrait::prepare(data().avatarIDs());
    // For the level, which shows the dragon at once.
    if (!isCakeSkin()) GameAvatarDragon::prepare();
    // What a level freed goes back to the system once its screen is gone. The launch's spare room stays for the
    // pictures that the first screens load.
    if (GameScreen::openedSinceAsked()) delayF(1, &MapScreen::shedMemory);
}

void MapScreen::shedMemory() { host::shedHeapTop(); }

void MapScreen::onRefreshLayout() {
    scaleToWidth();
    stackDown(*this, frame().subRect(0), {_header, _subheader, _map, _nav}, minimumPad(frame()));
    // Only the dragon skin has this wallpaper. It is fitted after the stack, because it spans from
    // header to navigation.
    if (_back) fillBetween(_back, _header, _nav);
}

void MapScreen::registerLevelCommand() {
    // The callback prepares the action's info and the script then reads it.
    lkAction& cheat = create<lkAction>().setupCallback("gotoLevelCheat").pushScript<LevelNodeClickHandler>();
    if (const auto command = lkCommandManager::registerAction(cheat, "level")) {
        command->addMan("Only usable on map screen, jumps to a level").addParameter("levelID", ParameterType::integer);
    }
}

// Readies the info for LevelNodeClickHandler and returns the console's answer. A known level gets
// "quickStart", which skips the level's sheet.
std::string MapScreen::gotoLevelCheat(lkAction& action) {
    const int level = action.info.get("levelID").integer();
    if (data().mapOfLevel(std::to_string(level))) {
        action.info["quickStart"] = true;
        return fmt::format("Going to level {}", level);
    }
    // Without "levelID" the handler returns at once, so a bad number changes no selection. Level 0
    // that is on no map is answered as a missing parameter.
    action.info.erase("levelID");
    return level == 0 ? "Need a <levelID> to go to." : fmt::format("There is no level {}.", level);
}

} // namespace game
