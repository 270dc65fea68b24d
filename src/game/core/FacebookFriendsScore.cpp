/*
 * Both public queries hand their own test to ranked, which walks the global "floxFriends", keeps
 * the records that pass and sorts them by their score on the given level.
 */
#include "game/core/FacebookFriendsScore.h"

#include "game/core/Data.h"
#include "lumenkit/plugins/flox/lkFloxFriends.h"

namespace game {
namespace {

std::vector<FriendRecord> ranked(std::string_view levelID, auto wanted) {
    std::vector<FriendRecord> records;
    for (const auto& [id, record] : lk::globals().get<lkFloxFriends>("floxFriends").friends()) {
        if (wanted(*record)) records.push_back(record);
    }
    // A friend without a score here has an empty optional, which compares below every number and
    // so comes last; equal scores keep the order of the walk.
    std::ranges::stable_sort(records, std::greater(),
                             [levelID](const FriendRecord& record) { return record->highScore(levelID); });
    return records;
}

} // namespace

std::vector<FriendRecord> FacebookFriendsScore::rankedFriendsForLevel(std::string_view levelID) const {
    return ranked(levelID, [levelID](const lkFloxPlayerBase& record) { return record.highScore(levelID).has_value(); });
}

std::vector<FriendRecord> FacebookFriendsScore::getFriendsWithNextLevel(std::string_view levelID) const {
    const int level = Data::integer(levelID);
    const auto levelCount = static_cast<int>(data().levelIDs().size());
    return ranked(levelID, [=](const lkFloxPlayerBase& record) { return record.nextLevel(levelCount) == level; });
}

} // namespace game
