/*
 * Defines the text formats that the screens share, makes the drawing layers and works out
 * proportional lengths. The formats are built by fitted(), some then altered by growing(), when
 * the program's static objects are initialised, so they need no Skin object. The layers, by
 * contrast, exist only once onCreate() has run. The padding methods read the scene's current width
 * on each call, so their results change when the scene is resized.
 */
#include "game/core/Skin.h"

#include "lumenkit/plugins/gpu/lkGpuScene.h"
#include "lumenkit/plugins/gpu/nodes/lkGpuTextFormat.h"
#include "lumenkit/render/lkScene.h"

namespace game {
namespace {

using Format = lkGpuTextFormat;

// Both scenes are given these names and weights, so a layer has the same place in either order.
// Weights may be fractions: 6.5 puts "tut" between "fx" and "popup".
constexpr std::pair<std::string_view, double> layers[] = {{"popup", 7}, {"tut", 6.5},   {"fx", 6},
                                                          {"mid", 5},   {"display", 4}, {"back", 1}};

constexpr const char* amatic = "AmaticBold";
constexpr const char* corki = "Corki";
constexpr const char* lobster = "LobsterTwo-BoldItalic";
constexpr const char* lobsterLarge = "LobsterTwo-BoldItalic-Large";

constexpr std::uint32_t light = Skin::BROWN_LIGHT_TEXT_COLOR;
constexpr std::uint32_t dark = Skin::BROWN_DARK_TEXT_COLOR;
constexpr std::uint32_t beige = Skin::BEIGE_TEXT_COLOR;
constexpr std::uint32_t white = 0xFFFFFF;

constexpr int defaultSize = 11;
// The golden section of the header's height, cut to a whole number: 120 / 1.618 = 74.16, which
// gives 74.
constexpr int headerSize = static_cast<int>(Skin::GLOBAL_HEADER_HEIGHT / Skin::PHI);

/// The text shrinks to fit its field.
Format fitted(const char* font, int size, std::uint32_t color, HAlign hAlign = HAlign::center,
              VAlign vAlign = VAlign::center) {
    Format format;
    format.fontName = font;
    format.fontSize = size;
    format.color = color;
    format.hAlign = hAlign;
    format.vAlign = vAlign;
    // The given size is therefore a starting point, not a promise of how large the text appears.
    format.autoScale = true;
    return format;
}

/// The field takes the size of its text instead.
Format growing(Format format) {
    // Scaling to the field and sizing the field to the text are opposite choices, so one goes off
    // as the other goes on. The argument is a copy, so the format passed in keeps its own
    // settings.
    format.autoScale = false;
    format.autoSize = Format::AutoSize::bothDirections;
    return format;
}

} // namespace

// These are built by ordinary function calls during static initialisation. A static object in
// another source file must not copy one in its own initialiser, because the order between files is
// not fixed.
const Format Skin::PAGE_NUMBER_TEXT = fitted(amatic, 60, light);
const Format Skin::LIVESFULL_TEXT_FORMAT = fitted(amatic, 48, light);
const Format Skin::LIVESFULL_DESCRIPTION = fitted(amatic, 28, light);
const Format Skin::SETTINGS_TEXT_FORMAT = fitted(amatic, 50, light);
const Format Skin::LEVEL_TEXT_FORMAT = fitted(amatic, 88, light);
const Format Skin::TITLE_TEXT_FORMAT = fitted(amatic, headerSize, light);
const Format Skin::MOVES_TEXT_FORMAT = fitted(amatic, defaultSize, light, HAlign::center, VAlign::top);
const Format Skin::LIVES_COUNTDOWN_TEXT_FORMAT = fitted(amatic, 88, light, HAlign::left);
const Format Skin::TRANSACTION_PROGRESS_TITLE = fitted(amatic, 50, dark);
const Format Skin::CALLTOACTION_TITLE = fitted(amatic, 60, dark);
const Format Skin::CALLTOACTION_DESCRIPTION = fitted(amatic, 40, dark);
const Format Skin::RESULTS_TITLE_TEXT_FORMAT = fitted(amatic, 30, dark);
const Format Skin::NOMOVES_REMAININGGOALS_TEXT_FORMAT = fitted(amatic, 28, dark);
const Format Skin::NOLIVES_COUNTDOWN_TEXT_FORMAT = fitted(amatic, 48, dark);
const Format Skin::TOTAL_STARS_TEXT_FORMAT = fitted(amatic, 44, dark);
const Format Skin::HIGH_SCORE_TEXT_FORMAT = fitted(amatic, 48, dark);
const Format Skin::NEXT_STAR_TEXT_FORMAT = fitted(amatic, 28, dark);
const Format Skin::FRIEND_PORTRAIT_TEXT_FORMAT = fitted(amatic, headerSize, beige);
const Format Skin::BUYPOWERUPS_AMOUNT_TEXT_FORMAT = fitted(amatic, 44, dark, HAlign::left);
// Aligned left and top, unlike the centred goal numbers below, which grow as well.
const Format Skin::NEXT_AVATAR_TEXT_FORMAT = growing(fitted(amatic, 32, dark, HAlign::left, VAlign::top));
const Format Skin::POWERUP_LABEL_TEXT_FORMAT = fitted(corki, defaultSize, beige);
const Format Skin::AVATAR_PURCHASE_DESC = fitted(corki, 28, dark);
const Format Skin::RESTOREBUTTON_TEXT = fitted(lobsterLarge, 34, beige);
const Format Skin::EXITGAME_BUTTON_TEXT_FORMAT = fitted(lobsterLarge, 44, beige);
const Format Skin::INBOX_UNREAD_TEXT_FORMAT = fitted(lobster, 24, white);
const Format Skin::RESULTS_SCORE_TEXT_FORMAT = fitted(lobster, defaultSize, light);
const Format Skin::GAME_SCORE_TEXT_FORMAT = fitted("LobsterTwoPoints", 92, white);

const Format Skin::DRAGON_POPUP_TITLE = fitted("PlaytimePopUpTitle", 48, white);
const Format Skin::DRAGON_PLAYTIME = fitted("Playtime", 48, white);
const Format Skin::DRAGON_PLAYTIME_LEVEL = fitted("PlaytimeLevelID", 48, white);
const Format Skin::DRAGON_MAP_STARCOUNT = fitted("PlaytimeStarCount", 36, white);
const Format Skin::DRAGON_INBOX_COUNT = fitted("PlaytimeInboxBadgeAppIcon", 32, white);
const Format Skin::DRAGON_VIVE = fitted("VivaLevelNumbers", 40, white);
// The six goal formats differ only in their font; the format's colour is white for all of them. A
// new goal colour therefore needs a font of its own, not just another colour value.
const Format Skin::DRAGON_GOAL_BLUE = growing(fitted("PlaytimeBlueNumber", 24, white));
const Format Skin::DRAGON_GOAL_GREEN = growing(fitted("PlaytimeGreenNumber", 24, white));
const Format Skin::DRAGON_GOAL_ORANGE = growing(fitted("PlaytimeOrangeNumber", 24, white));
const Format Skin::DRAGON_GOAL_PURPLE = growing(fitted("PlaytimePurpleNumber", 24, white));
const Format Skin::DRAGON_GOAL_RED = growing(fitted("PlaytimeRedNumber", 24, white));
const Format Skin::DRAGON_GOAL_YELLOW = growing(fitted("PlaytimeYellowNumber", 24, white));

void Skin::onCreate() {
    for (const auto& [name, weight] : layers) lk::scene().addLayer(name, weight).enableInput();
    lkGpuScene* gpu = lk::gpuScene();
    for (const auto& [name, weight] : layers) {
        // There may be no GPU scene, and then only the ordinary scene gets the layers. One that
        // appears later gets none from here.
        if (gpu) gpu->addLayer(name, weight);
    }
}

// A scene 640 wide gives 640 / 1.618 / 22 = 17.98, rounded to 18; one 1280 wide gives 36. Rounding
// keeps the margin on whole units.
double Skin::TINY_PAD() { return std::round(lk::scene().width() / PHI / 22); }

// The same with a larger divisor: a scene 640 wide gives 5, and one 1280 wide gives 10.
double Skin::DRAGON_TINY_PAD() { return std::round(lk::scene().width() / PHI / 80); }

// Each round keeps about 0.382 of the length: 100 becomes 38.2, then 14.6. Zero rounds return the
// length unchanged.
double Skin::recursivePHI_small(double length, int times) { return length * std::pow(1 - 1 / PHI, times); }

// Each round keeps about 0.618 of the length: 100 becomes 61.8, then 38.2. Two rounds here thus
// equal one round of the smaller share.
double Skin::recursivePHI_big(double length, int times) { return length / std::pow(PHI, times); }

} // namespace game
