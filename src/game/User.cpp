#include "game/User.h"

#include "game/core/Blob.h"
#include "lumenkit/core/lkPlatform.h"

namespace game {
namespace {
constexpr unsigned androidBackKey = 16777238;
}

void User::declare(Type<User>& type) {
    declareNavigation(type);
    declareHearts(type);
    declareFriends(type);
    declareRating(type);
    declareTurns(type);
    declarePowerups(type);
}

void User::onCreate() {
    makeGlobal("user", *this);
    // As an ordinary action, the key would use up the frame's one action before the action it stands for.
    _backButtonPressed->system();
    if (lk::platform().supports("android")) _backButtonPressed->setup(androidBackKey);
    start("heartRefresh");
}

Record User::withProgress(Record fields) const {
    fields["selected_level"] = blob().selectedLevel();
    fields["next_level"] = blob().nextLevel();
    return fields;
}

} // namespace game
