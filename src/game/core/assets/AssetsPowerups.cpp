/*
 * Registers the powerup classes under one package and finds them again by class name.
 */
#include "game/core/assets/AssetsPowerups.h"

#include "game/gui/game/powerups/PowerupBreakAll.h"
#include "game/gui/game/powerups/PowerupBreakCross.h"
#include "game/gui/game/powerups/PowerupBreakLine.h"
#include "game/gui/game/powerups/PowerupBreakPlus.h"
#include "game/gui/game/powerups/PowerupClearGoal.h"

namespace game {
namespace {
// Both methods must use the same package: find() turns "PowerupBreakAll" into
// "gui.game.powerups::PowerupBreakAll". A new powerup needs a line in link() as well.
constexpr std::string_view package = "gui.game.powerups";
}

void AssetsPowerups::link() {
    lk::linkClass<PowerupBreakRow>(package);
    lk::linkClass<PowerupBreakColumn>(package);
    lk::linkClass<PowerupBreakCross>(package);
    lk::linkClass<PowerupBreakAll>(package);
    lk::linkClass<PowerupBreakPlus>(package);
    lk::linkClass<PowerupClearGoal>(package);
}

const Class* AssetsPowerups::find(std::string_view className) {
    return lk::stype(fmt::format("{}::{}", package, className));
}

} // namespace game
