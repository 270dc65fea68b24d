#pragma once

#include <set>

#include "drive/Session.h"
#include "faults/Dice.h"

namespace faults {

/// The accounts that an online run's server has; the monkey signs in as the first two.
inline constexpr std::array accountNames{"Ann Ash", "Bo", "Cy", "Di"};

/// Plays with no plan and no patience. Whatever is wrong with the game is thrown as std::runtime_error.
class Monkey {
public:
    /// With `trace`, every input goes to standard error.
    Monkey(drive::Session& session, std::uint64_t seed, bool trace = false);

    /// Lets the game load, and gives the save some way of progress, so that every level and powerup gets its turn.
    void inventHistory();
    /// One gesture, and then perhaps some frames.
    void act();
    /// No error line so far, and hearts and charges in range.
    void check();
    /// Does what a player would who wants out, until the map takes input: half the time by ending the level first.
    void findMap();

    /// Presses, moves, releases, keys, clock jumps and changes of the background state so far.
    long inputs() const { return _inputs; }
    /// The actions tapped, each as "Screen.action".
    const std::set<std::string>& tapped() const { return _tapped; }

private:
    void note(const std::string& input);
    void press(drive::Point at);
    void move(drive::Point to);
    void release();
    void tap(drive::Point at);
    void tap(const drive::Target& target);
    void key(unsigned code);
    void pause();
    drive::Point anywhere();

    void tapTarget();
    void swipe();
    bool dragTile(bool carefully);
    bool workDialog();
    void backKey();
    void oddInput();
    void leaveAndReturn();
    void jumpClock();
    void stepTowardsMap(bool playsOn);

    drive::Session& _session;
    Dice _dice;
    bool _trace;
    bool _pressed = false;
    long _inputs = 0;
    std::set<std::string> _tapped;
};

} // namespace faults
