#include "lumenkit/plugins/flox/lkFloxPlayerBase.h"

#include <charconv>

#include "lumenkit/plugins/HostServices.h"

namespace lumenkit {

Record lkFloxPlayerBase::highScores() const {
    const Value& stored = get("highScores");
    if (!stored.isList()) return stored.record();
    Record scores;
    const List& byLevel = stored.list();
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
    std::size_t level = 0;
    const List& byLevel = stored.list();
    const auto [end, fault] = std::from_chars(levelID.data(), levelID.data() + levelID.size(), level);
    if (fault != std::errc() || end != levelID.data() + levelID.size() || level >= byLevel.size()) return {};
    return byLevel[level].isNumber() ? std::optional(byLevel[level].number()) : std::nullopt;
}

int lkFloxPlayerBase::nextLevel(int levelCount) const {
    int level = 1;
    while (level < levelCount && highScore(std::to_string(level))) ++level;
    return level;
}

void lkFloxPlayerBase::saveQueued() const { hostServices().cloud().queueUpload(*this); }

} // namespace lumenkit
