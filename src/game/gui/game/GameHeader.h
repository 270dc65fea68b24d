#pragma once

#include "game/gui/Layout.h"

namespace game {

/// The top of the play screen: the score, the star bar, and the pause and settings buttons.
class GameHeader final : public lkWidget, public IListener {
public:
    static void declare(Type<GameHeader>& type);

    /// The score being shown, which counts up to the real one.
    double scoreText() const { return _scoreText; }
    void setScoreText(double score);

private:
    void onCreate() override;
    void onRefreshLayout() override;
    void updateScore();

    Link<lkGpuSpriteNode> _back;
    Link<lkGpuTextNode> _score;
    Link<lkWidget> _stars, _pausebutton, _settings;
    double _scoreText = 0;
};

} // namespace game
