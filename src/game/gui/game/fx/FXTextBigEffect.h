#pragma once

#include "game/gui/game/fx/FXPool.h"

namespace lumenkit {
class lkGpuAnimatedSpriteNode;
class lkGpuSpriteNode;
} // namespace lumenkit

namespace game {

/// A word that swells up, holds for half a second and shrinks away again. Its pictures are made once, with the effect.
class FXWordEffect : public FXEffect {
protected:
    /// Each word a still picture, shown by its name.
    void addWords(std::span<const std::string_view> words);
    /// A picture under the words, shown only when asked for.
    void addBacking(std::string_view picture);
    /// The word takes `seconds` each way, rising from `drop` below its place.
    void popUp(std::string_view word, bool backed, double seconds, double drop);

private:
    void end();

    Link<lkGpuTransformNode> _word;
    Link<lkGpuSpriteNode> _ribbon;
    Link<lkGpuAnimatedSpriteNode> _exclaimation;
};

/// Praise over the play screen.
class FXTextBigEffect final : public FXWordEffect {
public:
    /// "score" with the number of tiles broken, from 10 up; or "perfect".
    void play(std::string_view kind, int count = 0);

private:
    void onCreate() override;
};

/// The word over the avatar when one of its colours is matched.
class FXTextSmallEffect final : public FXWordEffect {
public:
    void play();

private:
    void onCreate() override;
};

} // namespace game
