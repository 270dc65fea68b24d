#pragma once

#include "game/Game.h"

namespace game {

/// Plays what the bus asks for: any number of effects, and one track of music at a time.
class SoundLibrary final : public lkActor, public ISingleton {
public:
    static void declare(Type<SoundLibrary>& type);

    lkSound* currentMusic() const { return _currentMusic.get(); }

private:
    using Volume = std::optional<double>;

    void onCreate() override;
    Value playEffect(std::string_view key, Volume volume);
    Value playMusic(std::string_view key, Volume volume);
    Value playMusicOneShot(std::string_view key, Volume volume);
    void updateSound();
    void onSoundEnd(lkSound& sound);
    lkSound* play(std::string_view key, Volume volume, std::string_view layer);

    Link<lkSound> _currentMusic;
};

} // namespace game
