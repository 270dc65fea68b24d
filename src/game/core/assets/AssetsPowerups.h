#pragma once

#include "game/Game.h"

namespace game {

/// The powerup classes that powerups.xml may name.
struct AssetsPowerups {
    /// Makes them creatable by their class ids.
    static void link();
    /// The class that a `link` element names, or null.
    static const Class* find(std::string_view className);
};

} // namespace game
