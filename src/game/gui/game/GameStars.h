#pragma once

#include "game/gui/Layout.h"

namespace game {

class StarWidget;

/// The bar under the score, which fills up to the level's three stars.
class GameStars final : public lkWidget {
public:
    static void declare(Type<GameStars>& type);

    /// The score being shown.
    double progress() const { return _progress; }
    void setProgress(double score);

private:
    void onCreate() override;
    void updateScore();

    void addDots(double troughBottom);
    double shareOf(double score) const;

    Link<lkGpuSpriteNode> _barFill;
    std::vector<Link<StarWidget>> _stars;
    double _progress = 0;
};

} // namespace game
