#pragma once

#include "game/Game.h"

namespace game {

/// The texts of the skin, by id.
class Vocab final : public lkObject, public ISingleton {
public:
    /// Works as soon as the vocabulary document is published. `game::copy` is the short way.
    static std::string copy(std::string_view id);

private:
    void onCreate() override { makeGlobal("vocab", *this); }
};

} // namespace game
