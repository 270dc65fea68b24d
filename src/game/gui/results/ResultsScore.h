#pragma once

#include "game/gui/Layout.h"

namespace game {

/// The level's score, counting up.
class ResultsScore final : public lkWidget {
public:
    int score() const { return _score; }
    void setScore(double score);

private:
    void onCreate() override;

    Link<lkGpuTextNode> _scoreText;
    int _score = 0;
};

} // namespace game
