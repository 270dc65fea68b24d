#pragma once

#include "drive/Planner.h"
#include "drive/Session.h"

namespace drive {

struct Skill {
    static Skill casual();
    static Skill skilled();

    Foresight foresight;
    /// The share of the drags that end a cell early.
    double slips = 0;
    double cellsPerSecond = 0;
    /// Counted into a level's length, but not waited out.
    double thinkingSeconds = 0;
};

struct Outcome {
    bool won = false;
    double score = 0;
    int drags = 0;
    /// What a person would have spent, thinking included.
    double seconds = 0;
};

/// Plays the level on screen by pointer, without powerups.
class Player {
public:
    Player(Session& session, const Skill& skill, std::uint64_t seed = 1)
        : _session(session), _skill(skill), _random(seed) {}

    /// Runs until the board waits for a drag, following any tutorial on the way. False once the level is decided.
    /// Throws when the game comes to neither.
    bool awaitMove();
    void move();
    /// Plays until the results show, or until the moves have run out.
    Outcome playLevel();

    /// The drags that the level's tutorial shows, in order.
    static const std::vector<Path>& guidedDrags(std::string_view level);

private:
    Path choose(const Play& now);

    Session& _session;
    Skill _skill;
    host::Random _random;
    int _drags = 0;
};

} // namespace drive
