#pragma once

#include "game/gui/Layout.h"
#include "game/gui/StarWidget.h"
#include "lumenkit/plugins/gpu/nodes/lkGpuQuadNode.h"

namespace game {

/// The bar under the score, which fills up to the level's three stars.
class GameStars final : public lkWidget, public IListener {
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
    std::array<StarWidget*, 3> stars() const { return {_star1.get(), _star2.get(), _star3.get()}; }

    Link<lkGpuSpriteNode> _dotsTop, _dotsBottom, _background, _barFill, _border;
    Link<lkGpuQuadNode> _bar1, _bar2, _bar3;
    Auto<StarWidget> _star1{"_star1"}, _star2{"_star2"}, _star3{"_star3"};
    double _progressMax = 0;
    double _progress = 0;
};

} // namespace game
