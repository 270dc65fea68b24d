#include "lumenkit/plugins/flox/lkFloxPlayerBase.h"

#include "lumenkit/plugins/HostServices.h"

namespace lumenkit {

std::optional<double> lkFloxPlayerBase::highScore(int level) const {
    const List& scores = highScores();
    const auto index = static_cast<std::size_t>(level);
    if (index >= scores.size() || !scores[index].isNumber()) return {};
    return scores[index].number();
}

int lkFloxPlayerBase::nextLevel(int levelCount) const {
    int level = 1;
    while (level < levelCount && highScore(level)) ++level;
    return level;
}

void lkFloxPlayerBase::saveQueued() const { hostServices().cloud().queueUpload(*this); }

} // namespace lumenkit
