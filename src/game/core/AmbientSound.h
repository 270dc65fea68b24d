#pragma once

#include "game/Game.h"

namespace game {

/// Decides which music plays, and in the cake skin keeps the shop's machinery creaking.
class AmbientSound final : public lkActor, public ISingleton {
public:
    static void declare(Type<AmbientSound>& type);

private:
    void screenChange(std::string_view screen);
    void musicLoop();
    void playIntroMusic();
    void playResultMusic();
    void playTrack(std::string_view key, double volume);
    void scheduleAmbient();
    void playAmbient();

    Link<lkSound> _currentTrack;
    bool _wasIntro = false;
    std::size_t _ambientID = 0;
};

} // namespace game
