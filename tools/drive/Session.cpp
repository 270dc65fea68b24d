/*
 * Runs the game on a headless host and collects its log, errors, sounds and events in lists that
 * the caller takes away. Game time passes only through frames, which the waiting and input methods
 * build on. Named taps and drags over cells are turned into pointer positions by way of the game
 * view, and then go to the stage as a player's input would.
 */
#include "drive/Session.h"

#include <cstdio>
#include <fstream>

#include "game/bmehd_android.h"
#include "host/audio/Mixer.h"
#include "host/runtime/PictureCodec.h"
#include "host/runtime/Stage.h"
#include "lumenkit/core/lkApp.h"

namespace drive {
namespace {

constexpr std::size_t keptLogLines = 2000;

// Created through the framework so that it can listen to messages. The list has to be set before
// the first event arrives, as note writes through the pointer unchecked.
class EventTap final : public lumenkit::lkObject, public lumenkit::IListener {
public:
    static void declare(lumenkit::Type<EventTap>& type) {
        type.listen(lumenkit::msg::logComplexEvent, &EventTap::note);
    }

    std::vector<Event>* events = nullptr;

private:
    void note(std::string_view id, const host::Record& data) { events->push_back({std::string(id), data}); }
};

} // namespace

// The diagnostics output is shared by the whole process, so only one session at a time can collect
// its log. As a member declared ahead of the host, it is in place before the host is built and
// goes only after the host is destroyed.
class Session::LogTap {
public:
    LogTap(Session& session, bool echo) {
        host::diagnostics().output = [&session, echo](host::Severity severity, std::string_view line) {
            auto& log = session._log;
            // At 4000 lines the older 2000 go in one step, so the costly erase is rare and at
            // least the newest 2000 remain.
            if (log.size() == 2 * keptLogLines) log.erase(log.begin(), log.begin() + keptLogLines);
            log.emplace_back(line);
            if (severity == host::Severity::error) session._errors.emplace_back(line);
            if (echo) std::fprintf(stderr, "%s\n", log.back().c_str());
        };
    }
    LogTap(const LogTap&) = delete;
    LogTap& operator=(const LogTap&) = delete;
    ~LogTap() { host::diagnostics().output = nullptr; }
};

Session::Session(host::HeadlessOptions options, bool echoLog)
    : _logTap(std::make_unique<LogTap>(*this, echoLog)),
      _host(std::make_unique<host::HeadlessHost>(std::move(options))) {
    // Connected before the launch, so that sounds played during it are recorded too.
    _soundPlayed = _host->mixer().played.connect([this](const host::Sound& sound) { _sounds.push_back(sound.name()); });
    _app = game::launch();
    lumenkit::lk::create<EventTap>().events = &_events;
    _host->activate();
}

Session::~Session() { _host->exit(); }

void Session::frames(int count) {
    _host->runFrames(count);
    _frames += count;
}

void Session::seconds(double time) { frames(static_cast<int>(std::lround(time * host::Host::frameRate))); }

bool Session::runUntil(const std::function<bool()>& condition, double mostSeconds) {
    const double deadline = elapsedSeconds() + mostSeconds;
    // The condition is tested before any frame runs, so one that already holds costs no game time,
    // and once more after the last frame.
    while (!condition()) {
        if (elapsedSeconds() >= deadline) return false;
        frames();
    }
    return true;
}

void Session::press(Point at) { _host->stage().pressPointer(at); }
void Session::move(Point to) { _host->stage().movePointer(to); }
void Session::release(Point at) { _host->stage().releasePointer(at); }

void Session::key(unsigned code) {
    _host->stage().pressKey(code);
    _host->stage().releaseKey(code);
}

void Session::fingers(int count) {
    host::Stage& stage = _host->stage();
    const Point middle{stage.size().width / 2, stage.size().height / 2};
    // Every finger is down before the first one lifts, so the stage sees them all at the same
    // time.
    for (int id = 0; id < count; ++id) stage.beginTouch(id, middle);
    for (int id = 0; id < count; ++id) stage.endTouch(id, middle);
}

void Session::tap(Point at) {
    press(at);
    frames();
    release(at);
    frames(3);
}

std::optional<Target> Session::findTarget(std::string_view name) {
    std::optional<Target> newest;
    for (Target& target : targets()) {
        // A later match replaces an earlier one, so the last in the order of targets() counts as
        // the newest.
        if (target.allowed && target.reachable && (target.action == name || target.owner == name))
            newest = std::move(target);
    }
    return newest;
}

bool Session::tap(std::string_view name, double mostSeconds) {
    std::optional<Target> seen;
    const auto atRest = [&] {
        // Compares the position with that of the frame before. A first sighting is never enough,
        // and a target that vanishes has to be seen twice again.
        const std::optional<Target> before = std::exchange(seen, findTarget(name));
        return before && seen && (before->area.center() - seen->area.center()).length() < 0.5;
    };
    if (!runUntil(atRest, mostSeconds)) return false;
    tap(seen->area.center());
    return true;
}

void Session::hold(const Path& path, int framesPerStep) {
    const Play board = play().value();
    press(board.center(path.front()));
    // The path must not be empty. Its first cell is visited again here, so the pressed tile is
    // also held for the full step.
    for (const Cell cell : path) {
        move(board.center(cell));
        frames(framesPerStep);
    }
}

void Session::drag(const Path& path, int framesPerStep) {
    hold(path, framesPerStep);
    release(_host->stage().pointer());
    frames();
}

void Session::screenshot(const std::filesystem::path& file) {
    const host::Bitmap picture = _host->screenshot();
    if (picture.empty()) throw std::runtime_error("nothing is drawn with --no-draw");
    std::ofstream out(file, std::ios::binary);
    // Flushing inside the condition makes a failed write show up here rather than go unnoticed in
    // the destructor.
    if (!(out << host::encodePng(picture) << std::flush)) throw std::runtime_error("cannot write " + file.string());
}

int Session::objects() const {
    // The session's own listener is a framework object too, and is left out of the count.
    constexpr int eventTap = 1;
    return lumenkit::lkFactory::that().liveObjects() - eventTap;
}

} // namespace drive
