#include "game/core/FacebookFriendsScore.h"

#include "game/core/Data.h"
#include "lumenkit/plugins/flox/lkFloxFriends.h"

namespace game {
namespace {

std::vector<FriendRecord> ranked(int level, auto wanted) {
    std::vector<FriendRecord> records;
    for (const auto& [id, record] : lk::globals().get<lkFloxFriends>("floxFriends").friends()) {
        if (wanted(*record)) records.push_back(record);
    }
    std::ranges::stable_sort(records, std::greater(),
                             [level](const FriendRecord& record) { return record->highScore(level); });
    return records;
}

} // namespace

std::vector<FriendRecord> FacebookFriendsScore::rankedFriendsForLevel(std::string_view levelID) const {
    const int level = Data::integer(levelID);
    return ranked(level, [level](const lkFloxPlayerBase& record) { return record.highScore(level).has_value(); });
}

std::vector<FriendRecord> FacebookFriendsScore::getFriendsWithNextLevel(std::string_view levelID) const {
    const int level = Data::integer(levelID);
    const auto levelCount = static_cast<int>(data().levelIDs().size());
    return ranked(level, [=](const lkFloxPlayerBase& record) { return record.nextLevel(levelCount) == level; });
}

} // namespace game
