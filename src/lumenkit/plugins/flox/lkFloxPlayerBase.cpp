/*
 * Reads and writes the level scores of a player's record, which come in two shapes: a list indexed
 * by level number, or a record keyed by level id. Readers handle both, while the setter stores
 * only the list, so a record changes shape at its next write.
 */
#include "lumenkit/plugins/flox/lkFloxPlayerBase.h"

#include <algorithm>
#include <charconv>

#include "lumenkit/plugins/HostServices.h"

namespace lumenkit {

namespace {

/// Level numbers run from 1 to this; a list by level number holds no others, whatever a record from elsewhere says.
constexpr std::size_t lastLevel = 9999;

// The whole text must be a number in range: "12" gives 12, but "", "0", "12a" and "10000" give
// nothing.
std::optional<std::size_t> levelNumber(std::string_view levelID) {
    std::size_t level = 0;
    const auto [end, fault] = std::from_chars(levelID.data(), levelID.data() + levelID.size(), level);
    if (fault != std::errc() || end != levelID.data() + levelID.size() || level == 0 || level > lastLevel) return {};
    return level;
}

} // namespace

Record lkFloxPlayerBase::highScores() const {
    const Value& stored = get("highScores");
    if (!stored.isList()) return stored.record();
    Record scores;
    const List& byLevel = stored.list();
    // Gaps are skipped: a list of null, 300, null, 450 gives {"1": 300, "3": 450}.
    for (std::size_t level = 0; level < byLevel.size(); ++level) {
        if (byLevel[level].isNumber()) scores[std::to_string(level)] = byLevel[level];
    }
    return scores;
}

std::optional<double> lkFloxPlayerBase::highScore(std::string_view levelID) const {
    const Value& stored = get("highScores");
    if (stored.isRecord()) {
        const Value& score = stored.get(levelID);
        return score.isNumber() ? std::optional(score.number()) : std::nullopt;
    }
    const List& byLevel = stored.list();
    const std::optional<std::size_t> level = levelNumber(levelID);
    if (!level || *level >= byLevel.size()) return {};
    return byLevel[*level].isNumber() ? std::optional(byLevel[*level].number()) : std::nullopt;
}

void lkFloxPlayerBase::setHighScores(const Record& scores) {
    List byLevel;
    for (const auto& [levelID, score] : scores) {
        const std::optional<std::size_t> level = levelNumber(levelID);
        if (!level) continue;
        // Ids may come in any order, so the list must never shrink: "10" makes it 11 long, and a
        // "2" after it leaves it so.
        byLevel.resize(std::max(byLevel.size(), *level + 1));
        byLevel[*level] = score;
    }
    set("highScores", std::move(byLevel));
}

int lkFloxPlayerBase::nextLevel(int levelCount) const {
    // With five levels and scores for 1, 2 and 4 this gives 3. A count of 0 gives 1.
    int level = 1;
    while (level < levelCount && highScore(std::to_string(level))) ++level;
    return level;
}

void lkFloxPlayerBase::saveQueued() const { hostServices().cloud().queueUpload(*this); }

} // namespace lumenkit
