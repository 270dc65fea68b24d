// The half of the save that lives in the cloud player record.

#include "game/core/Blob.h"
#include "game/core/Data.h"
#include "lumenkit/core/lkApp.h"
#include "lumenkit/core/lkPlatform.h"
#include "lumenkit/plugins/flox/lkFloxSession.h"

namespace game {
namespace {

lkFloxPlayerBase& player() { return floxSession().player(); }

// Takes the record by value and returns the changed copy. The player's records are replaced whole
// through their setters, so editing a copy alone stores nothing.
Record with(Record record, std::string_view key, Value value) {
    record[key] = std::move(value);
    return record;
}

int received(std::string_view key) { return player().consumablesReceived().get(key).integer(); }
int used(std::string_view key) { return player().consumablesUsed().get(key).integer(); }
void setReceived(std::string_view key, int count) {
    player().setConsumablesReceived(with(player().consumablesReceived(), key, count));
}
void setUsed(std::string_view key, int count) {
    player().setConsumablesUsed(with(player().consumablesUsed(), key, count));
}

std::string platformKey() { return lk::platform().description(); }
std::string versionKey() { return platformKey() + "_" + lk::app().version(); }

void setRating(std::string_view key, std::string_view state) {
    player().setRating(with(player().rating(), key, state));
}

/// A key that is missing becomes "ready".
std::string rating(std::string_view key) {
    if (!player().rating().get(key).isText()) setRating(key, "ready");
    return player().rating().get(key).text();
}

} // namespace

std::string Blob::nextLevel() const {
    // At least 1 is passed, so the question still makes sense before any level is loaded.
    const int levels = static_cast<int>(game::data().levelIDs().size());
    return std::to_string(player().nextLevel(std::max(levels, 1)));
}

// Pages hold eight levels and count from 1: level 8 gives (8 - 1) / 8 + 1 = 1, and level 9 gives 8
// / 8 + 1 = 2.
std::string Blob::currentMap() const { return std::to_string((Data::integer(nextLevel()) - 1) / LEVELS_PER_MAP + 1); }

// -1 lies below any real score, so even a first score of 0 counts as better.
double Blob::levelHighScore(std::string_view levelID) const { return player().highScore(levelID).value_or(-1); }

void Blob::setLevelHighScore(std::string_view levelID, double score) {
    if (Data::isLevelID(levelID) && score > levelHighScore(levelID)) {
        Record scores = player().highScores();
        scores[levelID] = score;
        player().setHighScores(scores);
    }
    // Runs even when the score was not kept.
    floxSession().savePlayer();
}

void Blob::giveNonConsumable(std::string_view item) {
    // An item already owned causes no further save.
    if (player().purchases().get(billID(item)).flag()) return;
    player().setPurchases(with(player().purchases(), billID(item), true));
    floxSession().savePlayer();
}

bool Blob::isNonConsumablePurchased(std::string_view item) const {
    constexpr std::array<std::string_view, 5> avatars{"avatar1", "avatar2", "avatar3", "avatar4", "avatar5"};
    // The five avatars count as purchased whatever the record says; other items need an entry.
    return std::ranges::find(avatars, item) != avatars.end() || player().purchases().contains(billID(item));
}

void Blob::testConsumable(std::string_view item) {
    const std::string key = billID(item);
    // An item without a numeric received count starts afresh, with both counts at 0.
    if (!player().consumablesReceived().get(key).isNumber()) {
        setReceived(key, 0);
        setUsed(key, 0);
    }
    if (used(key) > received(key)) {
        logError("consumable count mismatch", key, used(key), received(key));
        // Lowers the spent count instead of granting charges: 5 used of 3 received becomes 3 of 3,
        // leaving none.
        setUsed(key, received(key));
        floxSession().savePlayer();
    }
}

int Blob::consumableCount(std::string_view item) {
    testConsumable(item);
    const std::string key = billID(item);
    // Subtracts as doubles, since extreme stored counts could overflow an int.
    return host::truncated(static_cast<double>(received(key)) - used(key));
}

bool Blob::consumableLocked(std::string_view item) {
    testConsumable(item);
    // Looks at the total ever received, not at what is left, so an item spent down to zero stays
    // unlocked.
    return received(billID(item)) == 0;
}

bool Blob::useConsumable(std::string_view item) {
    // `consumableCount` repairs the counts first, so the increment below cannot push used above
    // received.
    if (consumableCount(item) <= 0) return false;
    setUsed(billID(item), used(billID(item)) + 1);
    floxSession().savePlayer();
    return true;
}

void Blob::addConsumable(std::string_view item, int amount) {
    testConsumable(item);
    const std::string key = billID(item);
    setReceived(key, host::truncated(static_cast<double>(received(key)) + amount));
    floxSession().savePlayer();
}

bool Blob::offerRate(std::string_view moment) {
    const std::string momentKey = fmt::format("{}_{}", platformKey(), moment);
    // Three keys must all be ready: this moment, this app version and the platform as a whole.
    // Reading them also creates the missing ones.
    const std::array states{rating(momentKey), rating(versionKey()), rating(platformKey())};
    if (std::ranges::count(states, "ready") != std::ssize(states)) return false;

    // The moment's key has no version in it, so a moment once offered stays offered in later
    // versions. The platform key remains ready, which lets a new version ask at another moment.
    setRating(momentKey, "offered");
    setRating(versionKey(), "offered");
    floxSession().savePlayer();
    return true;
}

void Blob::laterRateOffer() {
    if (rating(versionKey()) != "offered") return;
    // Reopens the version only; the moment that was offered stays used up, so the next prompt must
    // come from a different one.
    setRating(versionKey(), "ready");
    floxSession().savePlayer();
}

void Blob::declineRateOffer() {
    if (rating(platformKey()) == "declined") return;
    // The platform key holds no version, so declining stops the prompt for later versions too.
    setRating(platformKey(), "declined");
    floxSession().savePlayer();
}

} // namespace game
