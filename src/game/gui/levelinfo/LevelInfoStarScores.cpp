/*
 * Stacks the best score, the star bar and, while a star is still to be won, the score it takes.
 * setup works from top to bottom, as each piece is placed by the end of the one before.
 */
#include "game/gui/levelinfo/LevelInfoStarScores.h"

#include "game/User.h"
#include "game/gui/TextFormats.h"
#include "game/gui/levelinfo/LevelInfoStarScoresBar.h"
#include "lumenkit/utils/lkNumbers.h"

namespace game {
namespace {

constexpr double gap = 4;

} // namespace

LevelInfoStarScores& LevelInfoStarScores::setup(std::string_view levelID) {
    LevelInfoStarScoresBar& bar = create<LevelInfoStarScoresBar>();
    bar.setup(levelID);
    // Has to come before the first addLine, which centres its text in this width.
    frame().setWidth(bar.frame().width());

    constexpr double highScoreHeight = 58;
    constexpr double nextStarHeight = 36;
    // A score below zero is shown as 0.
    const int best = std::max(0, host::truncated(user().getLevelHighScore(levelID)));
    const double barTop = gap + addLine("High Score: " + lkNumbers::formatInt(best), 0, highScoreHeight,
                                        popupBody(atSize(Skin::HIGH_SCORE_TEXT_FORMAT, 72), 48));
    bar.setTransformY(barTop);

    const std::vector<int> goals = user().getLevelStarGoals(levelID);
    const std::size_t stars = user().getLevelStars(levelID);
    // Measured without the gaps between the lines.
    double height = highScoreHeight + bar.frame().height();
    // The number of stars won is also the index of the next goal: with goals of 100, 200 and 300
    // and one star, the line shows 200. With all three won there is no line.
    if (stars < goals.size()) {
        addLine("Next Star: " + lkNumbers::formatInt(goals[stars]), bottomOf(bar) + gap, nextStarHeight,
                popupBody(atSize(Skin::NEXT_STAR_TEXT_FORMAT, 32), 28));
        // With a bar 60 high, the height goes from 118 to 160.
        height += nextStarHeight + 6;
    }
    frame().setHeight(height);
    return *this;
}

double LevelInfoStarScores::addLine(std::string_view text, double top, double height, const lkGpuTextFormat& format) {
    lkGpuTextNode& line = addText(*this, {400, height}, text, format);
    centerAcross(line, frame(), top);
    return bottomOf(line);
}

} // namespace game
