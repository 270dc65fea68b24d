/*
 * Merges the gains of one player record into another, key by key. `Progress` copies out the
 * records that can grow, and `mergeInto` applies a rule to each and writes back only if something
 * changed. A conflict merges directly into the cloud's version, while `stash` and `merge` do it in
 * two steps through one `Progress` for the app.
 */
#include "game/flox/FloxPlayer.h"

#include "lumenkit/core/PerApp.h"

namespace game {
namespace {

/// Whether the first value should take the place of the second, which may be none.
using Beats = bool (*)(const Value& gain, const Value& held);

// A number replaces a smaller one or anything that is no number: 5 beats 3, but 3 does not beat 5,
// and equal values change nothing.
bool isLarger(const Value& gain, const Value& held) {
    return gain.isNumber() && (!held.isNumber() || gain.number() > held.number());
}

bool isMissing(const Value& gain, const Value& held) { return !gain.isNone() && held.isNone(); }

// Answers only move forward, from "ready" to "offered" to "declined". Any other held value stays,
// and a missing one takes whatever is gained.
bool isFirmerAnswer(const Value& gain, const Value& held) {
    if (held == "ready") return gain == "offered" || gain == "declined";
    if (held == "offered") return gain == "declined";
    return isMissing(gain, held);
}

// `held` is a copy, so the caller can still compare the result with the original. Keys that only
// `held` has are kept.
Record merged(const Record& gains, Record held, Beats beats) {
    for (const auto& [key, gain] : gains) {
        if (beats(gain, held.get(key))) held[key] = gain;
    }
    return held;
}

/// Everything in a record that can be gained.
struct Progress {
    Record highScores, purchases, consumablesReceived, consumablesUsed, rating;

    static Progress of(const lkFloxPlayerBase& record) {
        return {record.highScores(), record.purchases(), record.consumablesReceived(), record.consumablesUsed(),
                record.rating()};
    }

    void mergeInto(lkFloxPlayerBase& record) const {
        const Progress held = of(record);
        Progress best{merged(highScores, held.highScores, isLarger), merged(purchases, held.purchases, isMissing),
                      merged(consumablesReceived, held.consumablesReceived, isLarger),
                      merged(consumablesUsed, held.consumablesUsed, isLarger),
                      merged(rating, held.rating, isFirmerAnswer)};
        if (best == held) return;
        record.setHighScores(best.highScores);
        record.setPurchases(std::move(best.purchases));
        record.setConsumablesReceived(std::move(best.consumablesReceived));
        record.setConsumablesUsed(std::move(best.consumablesUsed));
        record.setRating(std::move(best.rating));
        record.saveQueued();
    }

    // A record added to `Progress` joins this comparison by itself, but `of` and `mergeInto` must
    // be extended by hand.
    bool operator==(const Progress&) const = default;
};

} // namespace

// Not by way of the stash, which a login or refresh under way may be using.
void FloxPlayer::onConflict(host::CloudPlayer& cloudVersion) {
    Progress::of(*this).mergeInto(static_cast<lkFloxPlayerBase&>(cloudVersion));
}

void FloxPlayerUtils::stash(const lkFloxPlayerBase& record) { perApp<Progress>() = Progress::of(record); }

void FloxPlayerUtils::merge(lkFloxPlayerBase& record) { perApp<Progress>().mergeInto(record); }

} // namespace game
