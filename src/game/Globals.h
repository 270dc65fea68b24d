#pragma once

#include <optional>
#include <string>

#include "game/Namespace.h"

namespace game {

/// The game's constants, its skin, and where its level data comes from. Published objects are in `lk::globals()`.
class Globals {
public:
    using Text = std::string_view;

    static constexpr Text SKIN_CAKE = "cake";
    static constexpr Text SKIN_DRAGON = "dragon";

    static constexpr Text ACTION_FLAG_POWERUPS = "powerup_action";
    static constexpr Text ACTION_FLAG_TILE = "tile";
    static constexpr Text ACTION_FLAG_MENU = "menu";
    static constexpr Text ACTION_FLAG_LEVEL_NODE = "level_node";

    static constexpr Text CHARTBOOST_AD_LOCATION_START_GAME = "start_game";
    static constexpr Text CHARTBOOST_AD_LOCATION_CLOSE_INBOX = "close_inbox";
    static constexpr Text CHARTBOOST_AD_LOCATION_CLOSE_INTRO = "close_intro";
    static constexpr Text CHARTBOOST_AD_LOCATION_CLOSE_RESULTS = "close_results";

    // Rows first.
    static constexpr Text ACHIEVEMENT_BOARD_CLEARED_3X3 = "board_cleared_3x3";
    static constexpr Text ACHIEVEMENT_BOARD_CLEARED_4X4 = "board_cleared_4x4";
    static constexpr Text ACHIEVEMENT_BOARD_CLEARED_5X5 = "board_cleared_5x5";
    static constexpr Text ACHIEVEMENT_BOARD_CLEARED_5X6 = "board_cleared_5x6";
    static constexpr Text ACHIEVEMENT_BOARD_CLEARED_6X6 = "board_cleared_6x6";
    static constexpr Text ACHIEVEMENT_BOARD_CLEARED_7X6 = "board_cleared_7x6";

    static constexpr Text OBJECTIVE_HEALTH = "health";
    static constexpr Text OBJECTIVE_SHIELD = "shield";
    static constexpr Text OBJECTIVE_ROW = "row";
    static constexpr Text OBJECTIVE_COLUMN = "column";
    static constexpr Text OBJECTIVE_PLUS = "plus";
    static constexpr Text OBJECTIVE_LANGLE = "langle";
    static constexpr Text OBJECTIVE_ROW3 = "row3";
    static constexpr Text OBJECTIVE_ROW4 = "row4";
    static constexpr Text OBJECTIVE_ROW5 = "row5";
    static constexpr Text OBJECTIVE_COL3 = "col3";
    static constexpr Text OBJECTIVE_COL4 = "col4";
    static constexpr Text OBJECTIVE_COL5 = "col5";

    /// A cleared cell, waiting for gravity.
    static constexpr int TILE_BROKEN = 11;
    /// A hole in the layout.
    static constexpr int TILE_EMPTY = 99;

    static constexpr int MAX_HEARTS = 5;
    /// Milliseconds between two hearts.
    static constexpr double NEW_LIFE_REFRESH = 30 * 60 * 1000;
    /// In seconds.
    static constexpr double DRAG_TILE_TIME = 3;

    static constexpr int FX_FPS = 36;
    static constexpr int FX_DPI = 144;
    static constexpr int FX_STANDARD_DPI = 288;
    static constexpr double FX_SCALE = static_cast<double>(FX_DPI) / FX_STANDARD_DPI;
    static constexpr int FX_CENTER = static_cast<int>(128 * FX_SCALE);

    static constexpr double dungeonScrollPixelsPerSecond = 260;
    static constexpr double customerPixelsPSFast = 700;
    static constexpr double customerPixelsPSSlow = 220;

    static constexpr int BONUS_TEST_AMOUNT = 501;
    /// A test switch for the bonus moves.
    bool BONUS_TEST = false;

    const std::string& gameSkin() const { return _gameSkin; }
    void setGameSkin(Text skin) { _gameSkin = skin; }
    bool isCakeSkin() const { return _gameSkin == SKIN_CAKE; }
    bool isDragonSkin() const { return _gameSkin == SKIN_DRAGON; }

    /// The social network's object id of the heart gift, in each skin's build.
    std::string SL_FACEBOOK_HEART_ID() const;
    std::string EHD_FACEBOOK_HEART_ID() const;
    std::string FACEBOOK_HEART_ID() const;
    std::string FACEBOOK_FANPAGE_ID() const;

    /// The folder of the grid layouts, the map headers and the map files.
    std::string levelDataPath;
    // The launch parameters "user", "tag" and "level".
    std::string designerUserOverride = "default";
    std::string designerTagOverride = "default";
    std::optional<std::string> designerLevelOverride;

private:
    std::string _gameSkin = "none";
};

Globals& globals();
inline bool isCakeSkin() { return globals().isCakeSkin(); }
inline bool isDragonSkin() { return globals().isDragonSkin(); }

/// The build setting of that name, as text.
const std::string& setting(std::string_view name);

} // namespace game
