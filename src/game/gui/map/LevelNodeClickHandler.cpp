/*
 * Turns a press on a level, or the level command, into a saved selection and a change of screen.
 * It depends on the action's info being filled in beforehand, and does nothing without a
 * "levelID".
 */
#include "game/gui/map/LevelNodeClickHandler.h"

#include "game/User.h"
#include "game/core/Blob.h"
#include "game/core/Data.h"
#include "game/gui/levelinfo/LevelInfoScreen.h"
#include "game/gui/nohearts/NoMoreHeartsScreen.h"
#include "game/scripts/GotoGame.h"

namespace game {

void LevelNodeClickHandler::onRun(lkAction& action) {
    if (!action.info.contains("levelID")) return;
    const std::string levelID = action.info.get("levelID").toString();
    const std::optional<std::string> mapID = data().mapOfLevel(levelID);
    if (!mapID) return showProblem(*this, fmt::format("There is no level {}.", levelID));

    // The level and the avatar that its sheet selects are saved in one write.
    const BatchSave batch(blob());
    blob().setSelectedLevel(levelID);
    if (!data().selectedLevelXML()) blob().setSelectedMap(*mapID);

    // Lives are checked before "quickStart", so a quick start with none left also ends at
    // NoMoreHeartsScreen.
    if (blob().lives() <= 0) {
        user().changeScreen<NoMoreHeartsScreen>();
    } else if (action.info.get("quickStart").flag()) {
        run<GotoGame>();
    } else {
        user().changeScreen<LevelInfoScreen>();
    }
}

} // namespace game
