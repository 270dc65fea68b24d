/*
 * Plays the game by chance, from a seed, and checks that it stays sound. act rolls for one kind of
 * input, such as a drag, a tap, a key or a clock jump, and then lets a few frames pass; check
 * throws on logged errors, impossible counts or a broken board. findMap steers to the map instead,
 * by preferring buttons that lead out. Presses and releases made here share the _pressed flag,
 * because a gesture may end with the pointer still down and the next has to lift it first.
 */
#include "faults/Monkey.h"

#include <fmt/format.h>

#include "drive/Player.h"
#include "game/core/Blob.h"
#include "game/core/Data.h"
#include "support/Dialogs.h"

namespace faults {
namespace {

using drive::Point;
using drive::Target;

constexpr std::array powerups{"powerup1", "powerup2"};
/// Far more than the tutorials and `inventHistory` hand out.
constexpr int mostCharges = 30;
constexpr double longestWayOutSeconds = 1500;
constexpr double minuteMs = 60'000;

std::vector<Target> usableTargets() {
    std::vector<Target> targets = drive::targets();
    std::erase_if(targets, [](const Target& target) { return !target.allowed || !target.reachable; });
    return targets;
}

// Asks for both buttons besides the screen's name, so the map does not count as reached until they
// can be found.
bool mapTakesInput() {
    return drive::currentScreen() == "MapScreen" && drive::Session::findTarget("heartsClicked") &&
           drive::Session::findTarget("SettingsButton");
}

// Gaps count against the board when it awaits a move; while it is still changing they are let
// pass.
bool isSound(const drive::Play& play) {
    const auto hasGap = [](const auto& row) { return std::ranges::count(row, game::Globals::TILE_BROKEN) > 0; };
    return play.moves >= 0 && play.score >= 0 && !(play.awaitsMove() && std::ranges::any_of(play.board, hasGap));
}

// In the list of targets "!" marks one that is not allowed and "~" one that cannot be reached.
std::string describeScene() {
    std::string scene = drive::currentScreen();
    if (const auto play = drive::play()) {
        scene += fmt::format(" (level {}, {}/{}, {} moves)", play->level, play->stage, play->logic, play->moves);
    }
    for (const Target& target : drive::targets()) {
        scene += fmt::format(" {}{}{}.{}", target.allowed ? "" : "!", target.reachable ? "" : "~", target.owner,
                             target.action);
    }
    return fmt::format("{}; texts: {}", scene, fmt::join(drive::texts(), " | "));
}

} // namespace

Monkey::Monkey(drive::Session& session, std::uint64_t seed, bool trace)
    : _session(session), _dice(seed), _trace(trace) {}

void Monkey::inventHistory() {
    if (!_session.runUntil([] { return drive::hearts() && !game::data().levelIDs().empty(); }, 36'000)) {
        throw std::runtime_error("the game does not load");
    }
    // The levels before a tutorial, the last of a page and the last of all come up more often.
    const int won = _dice.oneIn(2) ? _dice.below(96) : _dice.pick({0, 1, 7, 8, 16, 48, 95, 96});
    // With won = 48, levels 1 to 48 get a score and, as 48 is above both limits below, both
    // powerups get charges.
    for (int level = 1; level <= won; ++level) game::blob().setLevelHighScore(std::to_string(level), 5000);
    if (won > 8) game::blob().addConsumable(powerups[0], 1 + _dice.below(9));
    if (won > 16) game::blob().addConsumable(powerups[1], 1 + _dice.below(9));
    game::blob().setLives(_dice.below(6));
}

// Counts the input even when nothing is traced.
void Monkey::note(const std::string& input) {
    ++_inputs;
    if (!_trace) return;
    fmt::print(stderr, "> {:.2f} {} {}: {}\n", _session.elapsedSeconds(), drive::currentScreen(), drive::logicState(),
               input);
}

// Lets go first, so the pointer does not go down twice in a row.
void Monkey::press(Point at) {
    release();
    note(fmt::format("press {:.0f} {:.0f}", at.x, at.y));
    _pressed = true;
    _session.press(at);
}

void Monkey::move(Point to) {
    note(fmt::format("move {:.0f} {:.0f}", to.x, to.y));
    _session.move(to);
}

void Monkey::release() {
    // Clears the flag as it reads it, which makes a second release do nothing.
    if (!std::exchange(_pressed, false)) return;
    note("release");
    _session.release(_session.host().stage().pointer());
}

void Monkey::tap(Point at) {
    press(at);
    // No frame in between means that press and release reach the game within the same one.
    _session.frames(_dice.pick({0, 0, 1, 4}));
    if (_dice.oneIn(30)) backKey();
    release();
}

void Monkey::tap(const Target& target) {
    const std::string name = target.action.empty() ? target.owner : target.action;
    if (_trace) fmt::print(stderr, "> aims at {}\n", name);
    // Noted before the tap, which may change the screen that the entry is named after.
    if (target.allowed && target.reachable) _tapped.insert(drive::currentScreen() + "." + name);
    tap(target.area.center());
}

void Monkey::key(unsigned code) {
    note(fmt::format("key {}", code));
    _session.key(code);
}

// Often none, so that several inputs share a frame.
void Monkey::pause() { _session.frames(_dice.oneIn(40) ? _dice.below(300) : _dice.pick({0, 0, 0, 1, 2, 5, 12, 30})); }

Point Monkey::anywhere() {
    const host::Size stage = _session.host().stage().size();
    // Reaches a twentieth past each edge: on a stage 800 wide, from -40 to 840.
    return {(_dice.next() * 1.1 - 0.05) * stage.width, (_dice.next() * 1.1 - 0.05) * stage.height};
}

void Monkey::act() {
    const int roll = _dice.below(100);
    // Below 70 a dialog comes first, and below 62 a drag comes next, a careful one below 35. If
    // neither finds anything to do, the roll falls through to tapTarget: 65 without a dialog taps
    // a target, and so does 50 when no tile can be dragged.
    if (roll < 70 && (workDialog() || (roll < 62 && dragTile(roll < 35)))) return pause();
    if (roll < 76) {
        tapTarget();
    } else if (roll < 86) {
        tap(anywhere());
    } else if (roll < 91) {
        swipe();
    } else if (roll < 93) {
        backKey();
    } else if (roll < 96) {
        oddInput();
    } else if (roll < 98) {
        leaveAndReturn();
    } else {
        jumpClock();
    }
    pause();
}

void Monkey::tapTarget() {
    // One time in five the list includes targets that are disallowed or out of reach, to see that
    // tapping them does no harm.
    const std::vector<Target> targets = _dice.oneIn(5) ? drive::targets() : usableTargets();
    if (targets.empty()) return _session.frames(10);
    const Target target = _dice.pick(targets);
    // Or few levels would ever be played to their end.
    if (target.action == "quitButtonClicked" && !_dice.oneIn(6)) return;
    tap(target);
    // The second tap uses places found before the first, so it may hit something that has just
    // gone or moved.
    if (_dice.oneIn(6)) tap(_dice.oneIn(2) ? target : _dice.pick(targets));
}

void Monkey::swipe() {
    press(anywhere());
    // Counts down to 0 inclusive, so a swipe has at least one move.
    for (int step = _dice.below(4); step >= 0; --step) {
        _session.frames(_dice.below(3));
        move(anywhere());
    }
    // Now and then the pointer stays down for whatever comes next.
    if (!_dice.oneIn(4)) release();
}

// Answers whether the turn is used up; on false, act goes on to tap a target.
bool Monkey::dragTile(bool carefully) {
    const std::optional<drive::Play> play = drive::play();
    if (!play || drive::Session::findTarget("resumeButtonClicked")) return false;
    if (!play->tilesTakeInput && !_dice.oneIn(3)) {
        _session.frames(20);
        return !_dice.oneIn(3);
    }

    const std::vector<drive::Path>& guided = drive::Player::guidedDrags(play->level);
    // Drags that a tutorial guides come first, two times in three. Otherwise a careful drag is
    // planned if the board awaits a move, and what remains is aimless.
    const drive::Path path = !guided.empty() && !_dice.oneIn(3) ? _dice.pick(guided)
                             : carefully && play->awaitsMove()
                                 ? drive::planDrag(*play, {.longestDrag = 8, .breadth = 6}, _dice)
                                 : drive::aimlessDrag(*play, _dice.below(12), _dice);
    if (path.empty()) return false;
    press(play->center(path.front()));
    for (const drive::Cell cell : path) {
        move(play->center(cell));
        _session.frames(carefully ? 1 : _dice.below(3));
        // A careless drag may be broken off at any cell by the back key, a switch away, an odd
        // input or a wait, and then wanders off its path.
        if (carefully || !_dice.oneIn(12)) continue;
        (this->*_dice.pick({&Monkey::backKey, &Monkey::leaveAndReturn, &Monkey::oddInput, &Monkey::pause}))();
        move(anywhere());
    }
    if (carefully || !_dice.oneIn(5)) release();
    return true;
}

// The stand-ins' dialogs have no actions, so they are found by their words.
bool Monkey::workDialog() {
    host::Stage& stage = _session.host().stage();
    // "Send" stands twice to be picked more often. Words that are not on the stage are removed, so
    // the lookup of the picked one below finds its text.
    std::vector<std::string> words{"Close", "Cancel", "Send", "Send", "Sign in"};
    words.insert(words.end(), accountNames.begin(), accountNames.end());
    std::erase_if(words, [&](const std::string& word) { return !support::findText(stage, word); });
    if (words.empty()) return false;

    if (support::findText(stage, "New account") && _dice.oneIn(2)) {
        // The form is filled in without going through press, so a held pointer has to be lifted
        // here.
        release();
        note("sign in");
        support::fillInSignIn(stage, accountNames.at(_dice.below(2)), "open sesame");
    } else {
        tap(support::findText(stage, _dice.pick(words))->boundsIn(nullptr).center());
    }
    return true;
}

void Monkey::backKey() { key(host::key::back); }

void Monkey::oddInput() {
    switch (_dice.below(6)) {
        case 0:
            return key(
                _dice.pick({host::key::enter, host::key::tab, host::key::left, host::key::right, host::key::space}));
        case 1: note("wheel"); return _session.host().stage().turnWheel(anywhere(), _dice.below(21) - 10);
        case 2: note("the pointer leaves"); return _session.host().stage().leavePointer();
        // Up three times in four, so a lost network tends to come back.
        case 3: note("the network changes"); return _session.host().setNetworkUp(!_dice.oneIn(4));
        case 4: note("fingers"); return _session.fingers(2 + _dice.below(2));
        default: return move(anywhere());
    }
}

void Monkey::leaveAndReturn() {
    note("deactivate");
    _session.host().deactivate();
    // Half the time the clock moves while the game is inactive, as it would for a player who
    // returns later.
    if (_dice.oneIn(2)) jumpClock();
    _session.frames(_dice.pick({0, 1, 30}));
    note("activate");
    _session.host().notification().empty() ? _session.host().activate() : _session.host().selectNotification();
}

void Monkey::jumpClock() {
    // The values lie on both sides of half an hour and run from a negative 600,000 minutes, about
    // 416 days back, to as many ahead.
    const double minutes = _dice.pick({0.5, 29.9, 31.0, 200.0, 600'000.0, -1.0, -45.0, -600'000.0});
    note(fmt::format("skip {} minutes", minutes));
    _session.host().skipWallClock(minutes * minuteMs);
}

void Monkey::check() {
    if (const std::vector<std::string> errors = _session.takeErrors(); !errors.empty()) {
        throw std::runtime_error(fmt::format("{}\n    on {}", errors.front(), describeScene()));
    }
    _session.takeSounds();
    _session.takeEvents();
    // Without hearts the stored counts are not looked at, so this can be called before the game
    // has loaded.
    if (!drive::hearts()) return;

    // As stored: `lives` would hide a bad count.
    const double hearts = game::blob().data().get("lives").number();
    if (hearts < 0 || hearts > game::Globals::MAX_HEARTS) throw std::runtime_error(fmt::format("{} hearts", hearts));
    for (const char* powerup : powerups) {
        const int charges = game::blob().consumableCount(powerup);
        if (charges < 0 || charges > mostCharges) throw std::runtime_error(fmt::format("{} of {}", charges, powerup));
    }
    if (const auto play = drive::play(); play && !isSound(*play)) {
        throw std::runtime_error("a broken board on " + describeScene());
    }
}

void Monkey::findMap() {
    release();
    // Drawn once for the whole way, or the steps could keep swapping between resuming and
    // quitting.
    const bool playsOn = _dice.oneIn(2);
    const double deadline = _session.elapsedSeconds() + longestWayOutSeconds;
    while (!mapTakesInput()) {
        if (_session.elapsedSeconds() > deadline) throw std::runtime_error("no way to the map from " + describeScene());
        stepTowardsMap(playsOn);
        _session.frames(20);
        // Checked after each step, so an error is reported with the scene it arose in.
        check();
    }
}

void Monkey::stepTowardsMap(bool playsOn) {
    if (workDialog()) return;
    const std::vector<Target> targets = usableTargets();
    std::vector<std::string> exits{"giveupButtonClicked", "mainPlayClicked",
                                   "closeButtonClicked",  "tutThingClicked",
                                   "deactivatePowerup",   playsOn ? "resumeButtonClicked" : "quitButtonClicked"};
    if (!playsOn) exits.emplace_back("pauseButtonClicked");
    for (const std::string& exit : exits) {
        const auto target = std::ranges::find(targets, exit, &Target::action);
        // Tried in the order of the list, but each is passed over one time in five, so that an
        // exit that leads nowhere cannot hold the monkey forever.
        if (target != targets.end() && !_dice.oneIn(5)) return tap(*target);
    }
    if (drive::currentScreen() != "GameScreen") return backKey();
    // A tutorial lets nobody leave before its lesson is done.
    if (_dice.oneIn(12)) return _dice.oneIn(4) ? backKey() : tapTarget();
    // With no exit taken, playing on is what brings a tutorial or a level to its end.
    if (drive::logicState() == "idle" || _dice.oneIn(5)) dragTile(true);
}

} // namespace faults
