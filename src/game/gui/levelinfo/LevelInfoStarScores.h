#pragma once

#include "game/gui/Layout.h"

namespace game {

/// A level's best score, its bar, and the score that the next star takes.
class LevelInfoStarScores final : public lkWidget {
public:
    LevelInfoStarScores& setup(std::string_view levelID);

private:
    /// Adds a line of text at `top`, and answers where it ends.
    double addLine(std::string_view text, double top, double height, const lkGpuTextFormat& format);
};

} // namespace game
