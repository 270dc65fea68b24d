#pragma once

#include "game/Game.h"
#include "lumenkit/plugins/flox/Messages.h"
#include "lumenkit/plugins/flox/lkFloxPlayerBase.h"

namespace game {

/// The friends' records by level, the best score there first; the player is not among them. The global "friends".
class FacebookFriendsScore final : public lkObject {
public:
    /// Those who have finished the level.
    std::vector<FriendRecord> rankedFriendsForLevel(std::string_view levelID) const;
    /// Those who have come as far as the level.
    std::vector<FriendRecord> getFriendsWithNextLevel(std::string_view levelID) const;

private:
    void onCreate() override { makeGlobal("friends", *this); }
};

inline FacebookFriendsScore& friendsScore() { return lk::globals().get<FacebookFriendsScore>("friends"); }

} // namespace game
