/*
 * Turns music and screen messages into tracks, and remembers whether the intro was the last loop
 * asked for. That memory makes the next `musicLoop` play a fixed theme and start the chain of
 * ambient sounds, which then keeps rescheduling itself.
 */
#include "game/core/AmbientSound.h"

#include "lumenkit/core/lkSound.h"

namespace game {
namespace {
constexpr std::array themes{"themeA", "themeB", "themeC"};
constexpr std::array ambientSounds{"bigGear", "woodenContraption", "woodenGear", "woodenSquakyGear"};
constexpr double musicVolume = 0.5;
constexpr double introVolume = 0.25;
} // namespace

void AmbientSound::declare(Type<AmbientSound>& type) {
    type.listen(msg::screenChange, &AmbientSound::screenChange);
    type.listen(msg::musicLoop, &AmbientSound::musicLoop);
    type.listen(msg::playIntroMusic, &AmbientSound::playIntroMusic);
    type.listen(msg::playResultMusic, &AmbientSound::playResultMusic);
}

void AmbientSound::screenChange(std::string_view screen) {
    // A track already noted, such as the intro, is not replaced by a mere change of screen.
    if (screen != "MainScreen" && !_currentTrack) musicLoop();
}

void AmbientSound::musicLoop() {
    // Reads and clears the flag in one step, so only the first loop after an intro takes the path
    // below.
    if (!std::exchange(_wasIntro, false)) return playTrack(lk::pick(themes), musicVolume);
    playTrack("themeC", musicVolume);
    scheduleAmbient();
}

void AmbientSound::playIntroMusic() {
    if (!isCakeSkin()) return musicLoop();
    _wasIntro = true;
    playTrack("themeB", introVolume);
}

void AmbientSound::playResultMusic() { playTrack("themeB", musicVolume); }

void AmbientSound::playTrack(std::string_view key, double volume) {
    _currentTrack = referent<lkSound>(shout(msg::playMusic, key, volume));
}

void AmbientSound::scheduleAmbient() {
    // Each visit to the title screen would otherwise add another chain.
    cancelDelays(&AmbientSound::playAmbient);
    delayS(lk::rand(5, 10), &AmbientSound::playAmbient);
}

void AmbientSound::playAmbient() {
    playEffect(ambientSounds[_ambientID]);
    // Plays the sounds in turn: after index 3 comes (3 + 1) % 4 = 0.
    _ambientID = (_ambientID + 1) % ambientSounds.size();
    scheduleAmbient();
}

} // namespace game
