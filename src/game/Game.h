#pragma once

#include <fmt/format.h>

#include "game/Globals.h"
#include "game/messages/Board.h"
#include "game/messages/Goals.h"
#include "game/messages/Menus.h"
#include "game/messages/Powerups.h"
#include "game/messages/Sound.h"
#include "game/messages/Turns.h"
#include "lumenkit/core/lkFlow.h"
#include "lumenkit/core/lkPointerAction.h"

namespace lumenkit {
class FacebookConnect;
class lkSound;
} // namespace lumenkit

/// What every part of the game reaches without holding a reference.
namespace game {

class Blob;
class Data;
class Tutorial;
class User;
struct GameState;

User& user();
Blob& blob();
Data& data();
Tutorial& tutorial();
/// The level being played, or the last one played.
GameState& gameState();
/// The social connector, or null.
FacebookConnect* facebook();

/// The skin's text of that id; empty when there is none.
std::string copy(std::string_view id);
/// Shouts "playSound". Null for an unknown key. Not `lkActor::playSound`, which knows nothing of the sound switch.
lkSound* playEffect(std::string_view key, double volume = 1);
/// Logs an error under the object that found it and shows it to the player, who taps it away: for data that cannot
/// be used.
void showProblem(const lkElement& finder, std::string_view message);

} // namespace game
