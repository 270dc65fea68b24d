#pragma once

#include <map>

#include "game/Game.h"
#include "game/models/MatchInfo.h"
#include "lumenkit/IScript.h"

namespace game {

/// Completes the shown pattern goals whose shape a match contains, as drawn: never turned or mirrored.
class CheckMatchForPatterns final : public IScript {
public:
    /// The slots of the goals it completed, by goal type.
    static std::map<std::string, std::vector<int>> onRun(MatchInfo& match, GameState& state);
};

} // namespace game
