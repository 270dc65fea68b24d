/*
 * Plays a batch of seeded games in forked worker processes and reduces the results to figures for
 * each level. measure() lays the games out in shared memory, level by level with the casual seeds
 * first; the workers claim slots through a flag and write their results in place. The slots must
 * be filled before the fork, and the parent reads the results only after the last worker has
 * exited.
 */
#include "tune/Measure.h"

#include <algorithm>
#include <atomic>
#include <memory>
#include <span>
#include <system_error>

#include <fmt/format.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include "drive/Player.h"
#include "game/Game.h"
#include "game/models/GameState.h"

namespace tune {
namespace {

struct Game {
    int level = 0;
    bool skilled = false;
    std::uint64_t seed = 0;
    std::atomic_flag taken{};
    Terms terms;
    drive::Outcome outcome;
};

/// In memory that the worker processes share.
std::shared_ptr<Game[]> sharedGames(std::size_t count) {
    const std::size_t bytes = count * sizeof(Game);
    // MAP_SHARED keeps the pages common after fork(); private ones would leave each worker's
    // results in a copy of its own.
    void* memory = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED) throw std::system_error(errno, std::generic_category(), "no room for the results");
    auto* games = static_cast<Game*>(memory);
    std::uninitialized_default_construct_n(games, count);
    return {games, [bytes](Game* first) { munmap(first, bytes); }};
}

Terms termsOf(const game::GameState& state) {
    return {.columns = state.cols,
            .rows = state.rows,
            .colors = static_cast<int>(state.tileTypes.size()),
            .goals = state.totalObjectives,
            .moves = state.turnsBase,
            .stars = {state.starScores.at(0), state.starScores.at(1), state.starScores.at(2)}};
}

void playOut(Game& game, const Plan& plan) {
    const std::string level = std::to_string(game.level);
    host::HeadlessOptions options{.seed = game.seed};
    options.launch.appDir = plan.appDir;
    options.launch.parameters["level"] = level;

    drive::Session session(std::move(options));
    const auto skill = game.skilled ? drive::Skill::skilled() : drive::Skill::casual();
    // The player gets the complement of the session's seed: a different number, yet fixed by the
    // same game.
    game.outcome = drive::Player(session, skill, ~game.seed).playLevel();
    if (const auto errors = session.takeErrors(); !errors.empty()) throw std::runtime_error(errors.front());
    if (game.outcome.drags == 0 || game::gameState().id != level) throw std::runtime_error("the level did not open");
    game.terms = termsOf(game::gameState());
}

/// The first failure also calls off the games that nobody has begun.
bool work(std::span<Game> games, const Plan& plan) {
    for (Game& game : games) {
        // test_and_set() returns the earlier value, so just one worker sees false for a slot and
        // the games need no dividing up beforehand.
        if (game.taken.test_and_set()) continue;
        try {
            playOut(game, plan);
        } catch (const std::exception& error) {
            fmt::print(stderr, "level {}, {} player, seed {}: {}\n", game.level, game.skilled ? "skilled" : "casual",
                       game.seed, error.what());
            for (Game& other : games) other.taken.test_and_set();
            return false;
        }
    }
    return true;
}

/// Processes and not threads, since a process holds one running game at a time.
void playAll(std::span<Game> games, const Plan& plan) {
    for (int worker = 0; worker < plan.workers; ++worker) {
        const pid_t child = fork();
        // _exit() keeps the child out of the parent's code below and from flushing stdio buffers
        // that it inherited.
        if (child == 0) _exit(work(games, plan) ? 0 : 1);
        // Only the first fork has to succeed: with fewer workers, those that did start claim the
        // remaining games too.
        if (child < 0 && worker == 0) throw std::system_error(errno, std::generic_category(), "cannot start a worker");
    }
    bool sound = true;
    // wait() fails once no child is left, which ends the loop. A worker killed by a signal has a
    // nonzero status as well.
    for (int status = 0; wait(&status) > 0;) sound = sound && status == 0;
    if (!sound) throw std::runtime_error("a game could not be played to its end");
}

double median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::ranges::sort(values);
    // Of four sorted values this averages those at 1 and 2; of five, both indexes are 2 and the
    // middle one comes out.
    return (values[(values.size() - 1) / 2] + values[values.size() / 2]) / 2;
}

Form formOver(std::span<const Game> games) {
    std::vector<double> scores, drags, seconds;
    for (const Game& game : games) {
        seconds.push_back(game.outcome.seconds);
        if (!game.outcome.won) continue;
        scores.push_back(game.outcome.score);
        drags.push_back(game.outcome.drags);
    }
    // Needs at least one game, since an empty span would give 0/0.
    const double winRate = static_cast<double>(scores.size()) / static_cast<double>(games.size());
    return {winRate, median(scores), median(drags), median(seconds)};
}

} // namespace

std::vector<LevelFigures> measure(const Plan& plan) {
    const std::size_t perLevel = plan.casualSeeds + plan.skilledSeeds;
    const std::size_t count = perLevel * (plan.lastLevel - plan.firstLevel + 1);
    const auto memory = sharedGames(count);
    const std::span games(memory.get(), count);
    for (std::size_t index = 0; index < count; ++index) {
        Game& game = games[index];
        // With 40 casual and 20 skilled seeds from level 1 on, index 105 has turn 45: level 2,
        // skilled, seed 200005. The casual game at turn 5 of that level has the same seed.
        const int turn = static_cast<int>(index % perLevel);
        game.level = plan.firstLevel + static_cast<int>(index / perLevel);
        game.skilled = turn >= plan.casualSeeds;
        // Each level has seeds of its own, so that one lucky opening does not flatter them all.
        game.seed = 100'000ULL * game.level + (game.skilled ? turn - plan.casualSeeds : turn);
    }
    playAll(games, plan);

    std::vector<LevelFigures> figures;
    for (std::size_t first = 0; first < count; first += perLevel) {
        const auto level = games.subspan(first, perLevel);
        figures.push_back({level[0].level, level[0].terms, formOver(level.first(plan.casualSeeds)),
                           formOver(level.last(plan.skilledSeeds))});
    }
    return figures;
}

} // namespace tune
