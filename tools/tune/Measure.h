#pragma once

#include <array>
#include <filesystem>
#include <vector>

namespace tune {

/// What a level's file grants and asks.
struct Terms {
    int columns = 0;
    int rows = 0;
    int colors = 0;
    int goals = 0;
    int moves = 0;
    std::array<double, 3> stars{};
};

/// How one kind of player did on a level.
struct Form {
    double winRate = 0;
    // Medians over the games won; 0 when none was.
    double score = 0;
    double drags = 0;
    /// The median over all the games.
    double seconds = 0;
};

struct LevelFigures {
    int level = 0;
    Terms terms;
    Form casual;
    Form skilled;
};

struct Plan {
    int firstLevel = 1;
    int lastLevel = 96;
    int casualSeeds = 40;
    int skilledSeeds = 20;
    int workers = 1;
    /// Empty: the one that the build baked.
    std::filesystem::path appDir;
};

/// Plays every game of the plan, each from a fresh launch. Throws when one gets stuck or logs an error.
std::vector<LevelFigures> measure(const Plan& plan);

} // namespace tune
