/*
 * Plays a level in a loop: awaitMove runs frames until the board takes input, then move chooses a
 * path and drags it through the session. The choice is a guided drag while the tutorial has any
 * left, and otherwise a planned one, shortened by the time limit and by random slips. The count of
 * drags selects the guided drag, so playLevel resets it for each level.
 */
#include "drive/Player.h"

#include <fmt/format.h>

namespace drive {
namespace {

constexpr double longestWaitSeconds = 600;
/// Under a drag timer a person lets go with some time to spare.
constexpr double timerShareUsed = 0.8;

/// Taps whatever a tutorial has put in the way: a bubble, an offer, an unlock popup.
bool dismissTutorial(Session& session) {
    // Only the first name with a target is tapped, for at most a second, so a bubble goes before a
    // close button.
    for (const char* name : {"tutThingClicked", "closeButtonClicked"}) {
        if (Session::findTarget(name)) return session.tap(name, 1);
    }
    return false;
}

} // namespace

Skill Skill::casual() {
    return {.foresight = {.longestDrag = 4, .breadth = 6, .attention = 0.5},
            .slips = 0.12,
            .cellsPerSecond = 3,
            .thinkingSeconds = 3};
}

Skill Skill::skilled() {
    return {.foresight = {.longestDrag = 12, .breadth = 16, .seesCascades = true},
            .cellsPerSecond = 5,
            .thinkingSeconds = 6};
}

const std::vector<Path>& Player::guidedDrags(std::string_view level) {
    static const std::vector<Path> none;
    static const std::vector<Path> first{{{1, 1}, {2, 1}, {3, 1}}, {{3, 1}, {3, 2}}, {{3, 2}, {3, 1}, {2, 1}, {1, 1}}};
    static const std::vector<Path> shields{
        {{1, 1}, {2, 1}, {3, 1}, {3, 2}}, {{2, 2}, {2, 1}}, {{1, 3}, {1, 2}, {1, 1}, {2, 1}}};
    return level == "1" ? first : level == "49" ? shields : none;
}

bool Player::awaitMove() {
    const double deadline = _session.elapsedSeconds() + longestWaitSeconds;
    for (; _session.elapsedSeconds() < deadline; _session.frames(6)) {
        if (currentScreen() != "GameScreen") return false;
        // Dismissing a tutorial has run frames, so all the checks start again instead of going on
        // with an outdated state.
        if ((logicState() != "idle" && logicState() != "frozen") || dismissTutorial(_session)) continue;
        const Play now = play().value();
        if (now.won >= 0 || now.moves == 0) return false;
        if (now.awaitsMove() && now.tilesTakeInput) return true;
    }
    throw std::runtime_error(fmt::format("the game is stuck in \"{}\"", logicState()));
}

Path Player::choose(const Play& now) {
    const std::vector<Path>& guided = guidedDrags(now.level);
    if (_drags < std::ssize(guided)) return guided[_drags];

    Foresight foresight = _skill.foresight;
    if (now.dragTimeLimit > 0) {
        const double cellsInTime = now.dragTimeLimit * timerShareUsed * _skill.cellsPerSecond;
        // A limit of 2 seconds at 3 cells a second leaves time for 4.8 cells. Less the first cell
        // that is 3.8, cut to 3 swaps.
        foresight.longestDrag = static_cast<int>(std::clamp<double>(cellsInTime - 1, 1, foresight.longestDrag));
    }
    Path path = planDrag(now, foresight, _random);
    // Only a path of three cells or more can slip, so that at least one swap remains.
    if (path.size() > 2 && _random.next() < _skill.slips) path.pop_back();
    return path;
}

void Player::move() {
    _session.drag(choose(play().value()), static_cast<int>(host::Host::frameRate / _skill.cellsPerSecond));
    ++_drags;
}

Outcome Player::playLevel() {
    _session.runUntil([] { return currentScreen() == "GameScreen"; });
    const double began = _session.elapsedSeconds();
    _drags = 0;
    while (awaitMove()) move();

    // After a win the result is read only once the play screen has gone. Otherwise it is read at
    // once.
    if (const auto now = play(); now && now->won == 1) {
        _session.runUntil([] { return currentScreen() != "GameScreen"; }, longestWaitSeconds);
    }
    const Result result = lastResult();
    return {result.won, result.score, _drags, _session.elapsedSeconds() - began + _drags * _skill.thinkingSeconds};
}

} // namespace drive
