/*
 * Registers the game's sounds from two fixed tables of keys. `onRun` always adds the shared table,
 * and the cake table after it when that skin is in use; both go through `addSounds`, which derives
 * each file's path from its key.
 */
#include "game/scripts/LoadDragonSoundLibrary.h"

#include <span>

namespace game {
namespace {

constexpr std::string_view sharedKeys[] = {
    // Music
    "themeA", "themeB", "themeC", "theme", "levelWin",
    // The dragon and the intro
    "Claw01", "Claw02", "disappointed1", "happy1", "idle1", "idle2", "regularFlame", "victory", "dragonWake",
    // Goblins
    "ImpPuzzleDying", "ImpPuzzleHit", "ImpPuzzleRun_01", "ImpPuzzleRun_02", "ImpRegularDying", "ImpRegularGetHit",
    "ImpRegularRun_01", "ImpRegularRun_02", "ImpShieldDying", "ImpShieldGetHit", "ImpShieldRun_01", "ImpShieldRun_02",
    "implol01", "implol02", "implol03", "implol04", "implol05", "implol06", "implol07", "fireball_01", "fireball_02",
    "fireball_03",
    // Buttons and popups
    "cancelButton", "buttonClick", "buttonList", "navigationArrow", "giveupButton", "notificationToggle", "playButton",
    "popupAppear",
    // Hearts
    "heartEarned", "HeartLifeEarned_v2",
    // The board
    "lastmove", "matchesBreak1", "matchesBreak2", "matchesBreak3", "pieceDropAfterMove", "pieceTouchToMove",
    "pieceSwapPosition", "powerupActivation", "tilesDrop"};

// No key here repeats one of the shared table, so neither set replaces a sound of the other:
// "victory3" stands beside "victory".
constexpr std::string_view cakeKeys[] = {
    // The shop and its intro
    "bigGear", "woodenContraption", "woodenGear", "woodenSquakyGear", "lever1", "lever2", "lever3", "idle3", "victory3",
    // Customers
    "manFootstep1", "manFootstep2", "manHappy", "manExit", "manDisappointed", "womanHappy", "womanExit",
    "womanDisappointed", "pickyManHappy", "pickyManExit", "pickyManDisappointed", "pickyWomanHappy", "pickyWomanExit",
    "pickyWomanDisappointed"};

// The key doubles as the file's name, so "popupAppear" loads `sounds/popupAppear.ogg`. Renaming a
// file means changing its key here and wherever the sound is played.
void addSounds(std::span<const std::string_view> keys) {
    for (const std::string_view key : keys) lkActor::addSound(fmt::format("sounds/{}.ogg", key), key);
}

} // namespace

void LoadDragonSoundLibrary::onRun() {
    addSounds(sharedKeys);
    if (isCakeSkin()) addSounds(cakeKeys);
}

} // namespace game
