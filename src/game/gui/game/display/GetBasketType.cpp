/*
 * Creates the pictures and text that hold a goal's count, chosen by the goal's type and tile code,
 * and stores them straight in the widget's own fields.
 */
#include "game/gui/game/display/GetBasketType.h"

#include "game/core/Data.h"
#include "game/core/Skin.h"
#include "game/gui/Layout.h"
#include "game/gui/game/TileColors.h"
#include "game/gui/game/display/cake/GoalPackageWidget.h"
#include "game/gui/game/display/dragon/GoalGemWidget.h"
#include "lumenkit/plugins/gpu/nodes/lkGpuSpriteNode.h"
#include "lumenkit/plugins/gpu/nodes/lkGpuTextNode.h"

namespace game {
namespace {

// Indexed by tile code, so the order must stay that of colorWord: 0 is red, 4 is blue.
constexpr std::array<const lkGpuTextFormat*, tileColorCount> gemFormats{
    &Skin::DRAGON_GOAL_RED,   &Skin::DRAGON_GOAL_PURPLE, &Skin::DRAGON_GOAL_ORANGE,
    &Skin::DRAGON_GOAL_GREEN, &Skin::DRAGON_GOAL_BLUE,   &Skin::DRAGON_GOAL_YELLOW};

// The middle part of a picture's name: a shield goal for tile code 4 gets "packageBox_blue", a
// health goal "packageBasket_blue", and other types a bag.
std::string packageKind(const LevelObjective& goal) {
    if (goal.type == Globals::OBJECTIVE_SHIELD) return "Box_";
    return goal.type == Globals::OBJECTIVE_HEALTH ? "Basket_" : "Bag_";
}

} // namespace

void GetBasketType::onRun(GoalPackageWidget& package, const LevelObjective& goal) {
    package._box = addPicture(package, "package" + packageKind(goal) + colorWord(goal.tileType));
}

void GetBasketType::getGem(GoalGemWidget& gem, const LevelObjective& goal) {
    gem._icon = addPicture(gem, data().tileTextures(goal.tileType).child("foreground").text());
    // Other goals leave the shield icon unset, so whoever uses it has to check.
    if (goal.type == Globals::OBJECTIVE_SHIELD) {
        gem._shieldIcon = addPicture(gem, "impShield_" + colorWord(goal.tileType));
    }
    // Created empty; the text is filled in when progress is drawn.
    gem._progress = addText(gem, {1, 1}, "", *gemFormats.at(static_cast<std::size_t>(goal.tileType)));
}

} // namespace game
