/*
 * Turns sound messages from the bus into playing sounds on two layers, one for effects and one for
 * music. All playing goes through play(), and the message handlers answer with the sound, or with
 * an empty value if there is none. Only the latest track is held in _currentMusic, which also
 * decides whether a sound's end is reported as the end of the music.
 */
#include "game/core/SoundLibrary.h"

#include "game/core/Blob.h"
#include "game/scripts/LoadDragonSoundLibrary.h"
#include "lumenkit/core/lkSound.h"
#include "lumenkit/core/lkSoundLayer.h"

namespace game {
namespace {

constexpr std::string_view effectsLayer = "fx";
constexpr std::string_view musicLayer = "music";

Value replyWith(lkSound* sound) { return sound ? reference(*sound) : Value(); }

} // namespace

void SoundLibrary::declare(Type<SoundLibrary>& type) {
    type.listen(msg::playSound, &SoundLibrary::playEffect);
    type.listen(msg::playMusic, &SoundLibrary::playMusic);
    type.listen(msg::playMusicOneShot, &SoundLibrary::playMusicOneShot);
    type.listen(msg::updateSound, &SoundLibrary::updateSound);
    type.on(hook::onSoundEnd, &SoundLibrary::onSoundEnd);
}

void SoundLibrary::onCreate() {
    makeGlobal("sounds", *this);
    run<LoadDragonSoundLibrary>();
    // Heard by this object's own listener too, which applies the saved switches to both layers.
    shout(msg::updateSound);
}

void SoundLibrary::updateSound() {
    soundLayer(musicLayer).setMuted(!blob().music());
    soundLayer(effectsLayer).setMuted(!blob().soundEffects());
}

Value SoundLibrary::playEffect(std::string_view key, Volume volume) {
    return replyWith(play(key, volume, effectsLayer));
}

Value SoundLibrary::playMusic(std::string_view key, Volume volume) {
    // The link is emptied before the fade begins, so the old track no longer counts as current. It
    // is released after 0.15 seconds, a little later than the 0.1 second fade ends. If the new
    // track cannot be played, the old one still fades out.
    if (const Link<lkSound> fading = std::exchange(_currentMusic, nullptr)) {
        tween(fading, 0.1).to(prop::volume, 0);
        fading->delayS(0.15, &lkSound::release);
    }
    _currentMusic = play(key, volume, musicLayer);
    return replyWith(currentMusic());
}

Value SoundLibrary::playMusicOneShot(std::string_view key, Volume volume) {
    // The old track is cut off at once, which leaves playMusic() nothing to fade.
    _currentMusic.release();
    return playMusic(key, volume);
}

lkSound* SoundLibrary::play(std::string_view key, Volume volume, std::string_view layer) {
    lkSound* sound = playSound(key, false, layer);
    if (!sound) logError(fmt::format("Unable to play {}: \"{}\"", layer == musicLayer ? "MUSIC" : "SFX", key));
    // This tests whether a volume was given, not its value, so a volume of 0 is applied as well.
    if (sound && volume) sound->setVolume(*volume);
    return sound;
}

// A track that runs out during its fade must not displace the one that replaced it.
void SoundLibrary::onSoundEnd(lkSound& sound) {
    if (_currentMusic == &sound) shout(msg::musicLoop);
}

} // namespace game
