#pragma once

#include "game/Game.h"

namespace lumenkit {
struct lkGpuTextFormat;
}

namespace game {

/// The look that all screens share. Creating it makes the layers "popup", "tut", "fx", "mid", "display" and "back".
class Skin final : public lkObject, public ISingleton {
public:
    static constexpr std::uint32_t BROWN_LIGHT_TEXT_COLOR = 0x897160;
    static constexpr std::uint32_t BROWN_DARK_TEXT_COLOR = 0x6D5541;
    static constexpr std::uint32_t BEIGE_TEXT_COLOR = 0xF4E8D0;
    static constexpr std::uint32_t MAIN_BUTTON_COLOR = 0x999999;
    static constexpr std::uint32_t DARK_DAMPEN_COLOR = 0x2C1E0F;
    static constexpr std::uint32_t DRAGON_GAME_COLOR = 0x3C5766;
    /// Text on parchment.
    static constexpr std::uint32_t DRAGON_INK_COLOR = 0x435F72;
    static constexpr std::uint32_t DRAGON_CAVE_COLOR = 0x546975;
    static constexpr std::uint32_t DRAGON_BROWN_POPUP_COLOR = 0xA48964;
    static constexpr double DARK_DAMPEN_ALPHA = 0.8;

    /// Screens and popups are laid out this many units wide, and scaled to the scene.
    static constexpr double DESIGN_WIDTH = 640;
    static constexpr double GLOBAL_HEADER_HEIGHT = 120;
    static constexpr double GAME_TILE_HEIGHT = 256;
    static constexpr double GAME_TILE_SPACING = GAME_TILE_HEIGHT + 4;

    // Small margins, which grow with the scene's width.
    static double TINY_PAD();
    static double DRAGON_TINY_PAD();
    // The smaller or the larger share of a golden section, taken that many times.
    static double recursivePHI_small(double length, int times = 1);
    static double recursivePHI_big(double length, int times = 1);

    // The cake skin's text formats. Copy one to vary it.
    static const lkGpuTextFormat PAGE_NUMBER_TEXT;
    static const lkGpuTextFormat LIVESFULL_TEXT_FORMAT;
    static const lkGpuTextFormat LIVESFULL_DESCRIPTION;
    static const lkGpuTextFormat SETTINGS_TEXT_FORMAT;
    static const lkGpuTextFormat LEVEL_TEXT_FORMAT;
    static const lkGpuTextFormat TITLE_TEXT_FORMAT;
    static const lkGpuTextFormat MOVES_TEXT_FORMAT;
    static const lkGpuTextFormat LIVES_COUNTDOWN_TEXT_FORMAT;
    static const lkGpuTextFormat TRANSACTION_PROGRESS_TITLE;
    static const lkGpuTextFormat CALLTOACTION_TITLE;
    static const lkGpuTextFormat CALLTOACTION_DESCRIPTION;
    static const lkGpuTextFormat RESULTS_TITLE_TEXT_FORMAT;
    static const lkGpuTextFormat NOMOVES_REMAININGGOALS_TEXT_FORMAT;
    static const lkGpuTextFormat NOLIVES_COUNTDOWN_TEXT_FORMAT;
    static const lkGpuTextFormat TOTAL_STARS_TEXT_FORMAT;
    static const lkGpuTextFormat HIGH_SCORE_TEXT_FORMAT;
    static const lkGpuTextFormat NEXT_STAR_TEXT_FORMAT;
    static const lkGpuTextFormat FRIEND_PORTRAIT_TEXT_FORMAT;
    static const lkGpuTextFormat BUYPOWERUPS_AMOUNT_TEXT_FORMAT;
    static const lkGpuTextFormat NEXT_AVATAR_TEXT_FORMAT;
    static const lkGpuTextFormat POWERUP_LABEL_TEXT_FORMAT;
    static const lkGpuTextFormat AVATAR_PURCHASE_DESC;
    static const lkGpuTextFormat RESTOREBUTTON_TEXT;
    static const lkGpuTextFormat EXITGAME_BUTTON_TEXT_FORMAT;
    static const lkGpuTextFormat INBOX_UNREAD_TEXT_FORMAT;
    static const lkGpuTextFormat RESULTS_SCORE_TEXT_FORMAT;
    static const lkGpuTextFormat GAME_SCORE_TEXT_FORMAT;

    // The dragon skin's.
    static const lkGpuTextFormat DRAGON_POPUP_TITLE;
    static const lkGpuTextFormat DRAGON_PLAYTIME;
    static const lkGpuTextFormat DRAGON_PLAYTIME_LEVEL;
    static const lkGpuTextFormat DRAGON_MAP_STARCOUNT;
    static const lkGpuTextFormat DRAGON_INBOX_COUNT;
    static const lkGpuTextFormat DRAGON_VIVE;
    static const lkGpuTextFormat DRAGON_GOAL_BLUE;
    static const lkGpuTextFormat DRAGON_GOAL_GREEN;
    static const lkGpuTextFormat DRAGON_GOAL_ORANGE;
    static const lkGpuTextFormat DRAGON_GOAL_PURPLE;
    static const lkGpuTextFormat DRAGON_GOAL_RED;
    static const lkGpuTextFormat DRAGON_GOAL_YELLOW;

private:
    void onCreate() override;
};

} // namespace game
