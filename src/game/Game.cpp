/*
 * Reaches the shared game objects without passing references: each accessor looks its object up
 * again, under the name it was published with. Blob and Data publish themselves in their
 * `onCreate`, so `blob()` and `data()` are meant for use after that.
 */
#include "game/Game.h"

#include "game/User.h"
#include "game/core/Blob.h"
#include "game/core/Data.h"
#include "game/core/ProblemNotice.h"
#include "game/core/Tutorial.h"
#include "game/core/Vocab.h"
#include "lumenkit/core/lkSound.h"

namespace game {

// The unchecked cast holds because the app's `userClass` answers `User`.
User& user() { return static_cast<User&>(lk::user()); }
Blob& blob() { return lk::globals().get<Blob>("blob"); }
Data& data() { return lk::globals().get<Data>("data"); }
Tutorial& tutorial() { return lk::globals().get<Tutorial>("tutorial"); }
GameState& gameState() { return user().gameState(); }

std::string copy(std::string_view id) { return Vocab::copy(id); }

lkSound* playEffect(std::string_view key, double volume) {
    return referent<lkSound>(shout(msg::playSound, key, volume));
}

void showProblem(const lkElement& finder, std::string_view message) {
    lk::singleton<ProblemNotice>().add(finder, message);
}

} // namespace game
