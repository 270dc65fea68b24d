/*
 * Checks that saves outlive sudden death and bad disks. By default killOften forks one game after
 * another on the same data folder and kills each with SIGKILL; the figures a game knew to be saved
 * stay in shared memory, and the next life compares its loaded save with them before it saves
 * more. With --disks, spoilDisk instead fills a small disk or makes it read-only, expects failed
 * saves to be reported, and then expects healthy launches to find what was saved. Both ways end
 * with launchHealthy, which needs a launch without errors.
 */
#include <cerrno>
#include <csignal>
#include <fstream>
#include <thread>

#include <fmt/format.h>
#include <sched.h>
#include <sys/mman.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include "faults/Monkey.h"
#include "game/core/Blob.h"
#include "host/runtime/CommandLine.h"
#include "host/runtime/TempDir.h"

namespace {

namespace fs = std::filesystem;

constexpr int levelCount = 96;
// The exit code of a --disks run that could not mount its own disk.
constexpr int skipped = 77;

/// Figures of the save that only ever grow: a count in the device's store, then the record's high scores.
using Progress = std::array<double, 1 + levelCount>;

// Slot 0 holds the count and slot n the score of level n. A negative score becomes 0, or it would
// fall below the zeros that the shared record starts with and look like a loss.
Progress progress() {
    Progress now{game::blob().data().get("savesMade").number()};
    for (int level = 1; level <= levelCount; ++level) {
        now.at(level) = std::max(0.0, game::blob().levelHighScore(std::to_string(level)));
    }
    return now;
}

// Makes two writes, the count and one level's score, and raises both figures, so a loss of either
// shows as a smaller number.
void saveMore(faults::Dice& dice) {
    game::blob().setValue("savesMade", progress().front() + 1);
    const std::string level = std::to_string(1 + dice.below(levelCount));
    game::blob().setLevelHighScore(level, game::blob().levelHighScore(level) + 100);
}

void require(bool holds, std::string_view otherwise) {
    if (!holds) throw std::runtime_error(std::string(otherwise));
}

// Greater is accepted too: a game killed after saving but before noting it leaves a save that is
// ahead of the record.
void requireKept(const Progress& saved) {
    require(std::ranges::equal(progress(), saved, std::greater_equal()), "something that was saved is gone");
}

/// Runs it in a process of its own, whose exit code it answers.
pid_t spawn(const std::function<int()>& work) {
    // The child inherits unflushed output. As spoilDisk spawns from within a child, the flush
    // there would print it a second time.
    std::fflush(nullptr);
    const pid_t child = fork();
    require(child >= 0, "cannot fork");
    if (child > 0) return child;
    try {
        // Leaves without unwinding, so destructors of the parent's objects, such as main's
        // temporary folder, do not run in the child.
        _exit(work());
    } catch (const std::exception& error) {
        fmt::print(stderr, "FAILED: {}\n", error.what());
        _exit(1);
    }
}

int statusOf(pid_t child) {
    int status = 0;
    waitpid(child, &status, 0);
    return status;
}

struct Device {
    // Returns once a level is in play, so the launch has to lead into one; that is why main and
    // killOften set the "level" parameter.
    Device(const host::Launch& launch, std::uint64_t seed) : session({.launch = launch, .seed = seed}) {
        require(session.runUntil([] { return drive::play().has_value(); }), "the game does not start");
    }

    drive::Session session;
};

/// Checks the save, says so through the pipe, and then plays and saves until it is killed.
[[noreturn]] void live(const host::Launch& launch, faults::Dice dice, Progress& saved, int pipe) {
    // The old record is checked before the byte is sent and before it is overwritten. A loss
    // throws, the process exits with 1, and killOften sees the pipe close without a byte.
    Device device(launch, dice.bits());
    faults::Monkey monkey(device.session, dice.bits());
    monkey.check();
    requireKept(saved);
    require(write(pipe, "!", 1) == 1, "the pipe is broken");
    for (;;) {
        saveMore(dice);
        // Noted after the saves have returned, so the record does not run ahead of them. A kill
        // halfway through this copy leaves a mix of old and new figures, each of which was saved.
        saved = progress();
        monkey.act();
        monkey.check();
    }
}

/// What a killed process last knew to be saved stays readable here.
Progress& sharedProgress() {
    // Has to be mapped before the fork for both processes to see the same pages. They start as
    // zeros, so the first life has nothing to prove.
    void* shared = mmap(nullptr, sizeof(Progress), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    require(shared != MAP_FAILED, "cannot share memory");
    return *static_cast<Progress*>(shared);
}

void killOften(host::Launch launch, faults::Dice& dice, std::uint64_t kills, Progress& saved) {
    for (std::uint64_t round = 1; round <= kills; ++round) {
        launch.parameters["level"] = std::to_string(1 + dice.below(levelCount));
        std::array<int, 2> ends{};
        require(pipe(ends.data()) == 0, "cannot make a pipe");
        // The child's dice are seeded from a draw in the parent. Draws made in the child change
        // its own copy alone, so the parent's sequence does not depend on how long a child lived.
        const pid_t child = spawn([&, own = faults::Dice(dice.bits())]() -> int { live(launch, own, saved, ends[1]); });
        // While the parent held a writing end, read would wait forever for a child that died
        // early; now it returns 0.
        close(ends[1]);
        // Some die while they are still recovering from the kill before.
        char ready = 0;
        const bool began = dice.oneIn(8) || read(ends[0], &ready, 1) == 1;
        std::this_thread::sleep_for(std::chrono::microseconds(dice.below(150'000)));
        // The child is not reaped until the next line, so its pid cannot have passed to another
        // process, even if it has already ended.
        kill(child, SIGKILL);
        const int status = statusOf(child);
        close(ends[0]);
        // A child that failed by itself has an exit code instead of the signal, and that fails the
        // round.
        require(began && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL, fmt::format("in life {}", round));
    }
}

void launchHealthy(const host::Launch& launch, faults::Dice& dice, Progress& saved) {
    Device device(launch, dice.bits());
    requireKept(saved);
    saveMore(dice);
    saved = progress();
    require(device.session.takeErrors().empty(), "an error on a sound disk");
}

/// Gives this process mounts of its own, which takes no privilege where user namespaces are allowed.
bool mountSmallDisk(const fs::path& folder) {
    // Read before unshare, after which the ids are unmapped. For user 1000 the line is "0 1000 1":
    // id 0 inside is 1000 outside, for a single id.
    const std::string user = fmt::format("0 {} 1", getuid()), group = fmt::format("0 {} 1", getgid());
    if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return false;
    // The kernel refuses an unprivileged gid_map until setgroups is denied.
    std::ofstream("/proc/self/setgroups") << "deny";
    std::ofstream("/proc/self/uid_map") << user;
    std::ofstream("/proc/self/gid_map") << group;
    return mount("tmpfs", folder.c_str(), "tmpfs", 0, "size=2m") == 0;
}

int spoilDisk(const host::Launch& launch, faults::Dice dice) {
    const fs::path& disk = launch.dataDir;
    if (!mountSmallDisk(disk)) return skipped;
    const auto setFull = [&](bool full) {
        // 3 MiB do not fit on the 2 MiB disk. The stream fails without throwing and leaves the
        // disk full.
        if (full) std::ofstream(disk / "ballast") << std::string(std::size_t{3} << 20, 'x');
        if (!full) fs::remove(disk / "ballast");
    };
    const auto setReadOnly = [&](bool on) {
        // A killed writer's files may still be closing for a moment after it was reaped.
        bool done = false;
        for (int tries = 0; !done && tries < 100; ++tries) {
            // Going read-only gives EBUSY while a file is open for writing. That alone is tried
            // again, for about two seconds; other errors end the loop at once.
            done = mount(nullptr, disk.c_str(), nullptr, MS_REMOUNT | (on ? MS_RDONLY : 0), nullptr) == 0;
            if (!done && errno != EBUSY) break;
            if (!done) std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        require(done, "no remount");
    };

    Progress& saved = sharedProgress();
    // Leaves what it saved in the journal alone.
    const auto saveAndDie = [&] {
        const Device device(launch, dice.bits());
        saveMore(dice);
        saved = progress();
        // The signal skips the destructor of the device. The returned int merely gives the lambda
        // the type that spawn takes.
        return raise(SIGKILL);
    };
    // Leaves the record as it was, since these saves may not reach the disk, but what was saved
    // earlier must still load.
    const auto saveInVain = [&](Device& device) {
        requireKept(saved);
        for (int i = 0; i < 20; ++i) saveMore(dice);
        const auto saysSo = [](const std::string& line) { return line.find("cannot write") != line.npos; };
        require(std::ranges::any_of(device.session.takeErrors(), saysSo), "a failed save gives no error");
    };

    launchHealthy(launch, dice, saved);
    for (const std::function<void(bool)>& spoil : std::array<std::function<void(bool)>, 2>{setFull, setReadOnly}) {
        for (const bool afterKill : {false, true}) {
            if (afterKill) statusOf(spawn(saveAndDie));
            spoil(true);
            {
                // The block ends the session while the disk is still bad, so its shutdown meets
                // the fault too.
                Device device(launch, dice.bits());
                saveInVain(device);
            }
            spoil(false);
            launchHealthy(launch, dice, saved);
        }
    }
    {
        // Here the disk fills under a running game. Once there is room again, three seconds must
        // be enough for the failed saves to be written, because the next launch is held to them.
        Device device(launch, dice.bits());
        setFull(true);
        saveInVain(device);
        setFull(false);
        device.session.seconds(3);
        saved = progress();
    }
    launchHealthy(launch, dice, saved);
    return 0;
}

} // namespace

int main(int argc, char** argv) try {
    std::uint64_t seed = 1, kills = 1000;
    bool disks = false;
    host::CommandLine commandLine("Kills the game as it plays and saves, and checks that the save holds everything.");
    commandLine.addOption("--seed", seed, "The seed of the input");
    commandLine.addOption("--kills", kills, "How often to kill it");
    commandLine.addFlag("--disks", disks, "Instead, run it on a full and on a read-only disk");
    std::optional<host::Launch> launch = commandLine.parse(argc, argv);
    if (!launch) return commandLine.exitCode();

    const host::TempDir folder;
    launch->dataDir = folder.path();
    launch->parameters["level"] = "2";
    faults::Dice dice(seed);
    if (disks) {
        // The namespaces stay with the child. Its exit code is passed on, and death by a signal
        // counts as 1.
        const int status = statusOf(spawn([&] { return spoilDisk(*launch, dice); }));
        return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
    }
    Progress& saved = sharedProgress();
    killOften(*launch, dice, kills, saved);
    launchHealthy(*launch, dice, saved);
    // Doubled because saveMore writes twice for each step of the count.
    fmt::print("{} kills among at least {} saves lost nothing\n", kills, 2 * saved.front());
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "FAILED: {}\n", error.what());
    return 1;
}
