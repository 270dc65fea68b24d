#pragma once

#include <optional>

#include "host/services/CloudClient.h"
#include "lumenkit/core/Dynamic.h"

namespace lumenkit {

/// A player's progress, as the backend keeps it. A setter writes to the device at once, and ends the references that
/// the getters gave out.
class lkFloxPlayerBase : public host::CloudPlayer {
public:
    /// Empty until the first key login.
    const std::string& facebookID() const { return get("facebookID").text(); }
    void setFacebookID(std::string_view id) { set("facebookID", id); }

    /// Item key to true.
    const Record& purchases() const { return get("purchases").record(); }
    void setPurchases(Record items) { set("purchases", std::move(items)); }

    // Item key to count. Both only ever rise, so that two devices can be merged; what is left is the difference.
    const Record& consumablesReceived() const { return get("consumablesReceived").record(); }
    void setConsumablesReceived(Record counts) { set("consumablesReceived", std::move(counts)); }
    const Record& consumablesUsed() const { return get("consumablesUsed").record(); }
    void setConsumablesUsed(Record counts) { set("consumablesUsed", std::move(counts)); }

    /// Level id to best score. The record keeps them in a list by level number, with nothing at 0; a record kept by
    /// level id, as some earlier builds wrote it, reads the same.
    Record highScores() const;
    /// Stored in a list by level number.
    void setHighScores(const Record& scores);
    std::optional<double> highScore(std::string_view levelID) const;
    /// The first level without a score, or the last when all have one.
    int nextLevel(int levelCount) const;

    /// Rating key to "ready", "offered" or "declined".
    const Record& rating() const { return get("rating").record(); }
    void setRating(Record states) { set("rating", std::move(states)); }

    bool isGuest() const { return authType() == AuthType::guest; }
    /// Uploads the record when possible.
    void saveQueued() const;
};

/// A friend's record as of one query.
using FriendRecord = std::shared_ptr<const lkFloxPlayerBase>;

} // namespace lumenkit
