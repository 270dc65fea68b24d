#pragma once

#include "game/gui/game/fx/FXPool.h"

namespace game {

/// A word that swells up, holds for half a second and shrinks away again.
class FXWordEffect : public FXEffect {
protected:
    /// The pictures lie on top of each other. The word takes `seconds` each way, rising from `drop` below its place.
    void popUp(std::initializer_list<std::string_view> pictures, double seconds, double drop);

private:
    Link<lkGpuTransformNode> _word;
};

/// Praise over the play screen.
class FXTextBigEffect final : public FXWordEffect {
public:
    /// "score" with the number of tiles broken, from 10 up; or "perfect".
    void play(std::string_view kind, int count = 0);
};

/// The word over the avatar when one of its colours is matched.
class FXTextSmallEffect final : public FXWordEffect {
public:
    void play();
};

} // namespace game
