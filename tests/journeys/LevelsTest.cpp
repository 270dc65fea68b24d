#include "support/GameFixture.h"

namespace {

constexpr int maps = 12;
constexpr int levelsPerMap = 8;

class Levels : public support::GameFixture, public testing::WithParamInterface<int> {
protected:
    /// Any change in how often the game draws a random number deals other boards, and the best of players can be
    /// dealt a bad one.
    static constexpr int tries = 3;

    bool skilledPlayerWins(int level) {
        for (int attempt = 0; attempt < tries; ++attempt) {
            options.seed = level * tries + attempt;
            startLevel(std::to_string(level));
            EXPECT_EQ(play().level, std::to_string(level));
            if (drive::Player(game(), drive::Skill::skilled()).playLevel().won) return true;
        }
        return false;
    }
};

TEST_P(Levels, theSkilledPlayerWinsEachOneOfTheMap) {
    const int map = GetParam();
    for (int level = (map - 1) * levelsPerMap + 1; level <= map * levelsPerMap; ++level) {
        SCOPED_TRACE(testing::Message() << "level " << level);
        ASSERT_TRUE(skilledPlayerWins(level));
        EXPECT_EQ(drive::currentScreen(), "ResultsScreen");
        quit();
    }
}

INSTANTIATE_TEST_SUITE_P(Maps, Levels, testing::Range(1, maps + 1));

} // namespace
