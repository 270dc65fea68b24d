/*
 * Answers three messages of the cloud session. It hands the session's local record to the stash
 * and its player to the merge, both in FloxPlayerUtils, and clears the local blob on logout.
 */
#include "game/core/FloxLogic.h"

#include "game/core/Blob.h"
#include "game/flox/FloxPlayer.h"
#include "lumenkit/plugins/flox/lkFloxSession.h"

namespace game {

void FloxLogic::declare(Type<FloxLogic>& type) {
    type.listen(msg::floxPlayerStash, &FloxLogic::floxPlayerStash);
    type.listen(msg::floxPlayerResolveConflicts, &FloxLogic::floxPlayerResolveConflicts);
    type.listen(msg::floxLogout, &FloxLogic::floxLogout);
}

void FloxLogic::floxPlayerStash() { FloxPlayerUtils::stash(floxSession().localRecord()); }

void FloxLogic::floxPlayerResolveConflicts() { FloxPlayerUtils::merge(floxSession().player()); }

void FloxLogic::floxLogout() {
    // A logout can come before Launcher::onCreate has created the blob, and calling blob() would
    // then be too early.
    if (!lk::globals().contains("blob")) {
        log("could not clear blob as it happened at app launch");
        return;
    }
    blob().clear();
    log("clearing local blob because flox player logged out");
}

} // namespace game
