/*
 * Turns a tile code into its colour word, from 0 for "red" to 5, which is "teal" in the cake skin
 * and "yellow" elsewhere.
 */
#include "game/gui/game/TileColors.h"

#include "game/Globals.h"

namespace game {

std::string colorWord(int tileType) {
    const std::array<const char*, tileColorCount> words{"red",   "purple", "orange",
                                                        "green", "blue",   isCakeSkin() ? "teal" : "yellow"};
    // Throws std::out_of_range for any other code, a negative one included.
    return words.at(tileType);
}

} // namespace game
