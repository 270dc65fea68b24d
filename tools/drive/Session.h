#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "drive/GameView.h"
#include "host/headless/HeadlessHost.h"

namespace lumenkit {
class lkApp;
}

namespace drive {

struct Event {
    std::string id;
    host::Record data;
};

/// One run of the real game on the headless host, from launch to exit. It only feeds input and reads state.
class Session {
public:
    /// With `echoLog` the log goes to standard error as well.
    explicit Session(host::HeadlessOptions options, bool echoLog = false);
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;
    virtual ~Session();

    host::HeadlessHost& host() { return *_host; }

    virtual void frames(int count = 1);
    void seconds(double time);
    /// Runs frames until the condition holds. False when it still does not after that much game time.
    bool runUntil(const std::function<bool()>& condition, double mostSeconds = 60);
    /// Game time run so far.
    double elapsedSeconds() const { return static_cast<double>(_frames) / host::Host::frameRate; }

    virtual void press(Point at);
    virtual void move(Point to);
    virtual void release(Point at);
    void key(unsigned code);
    /// That many fingers go down together and lift.
    void fingers(int count);

    /// A press and a release a frame apart, and then the frames that a delayed action needs.
    void tap(Point at);
    /// The newest allowed and reachable target whose action or owner has that name.
    static std::optional<Target> findTarget(std::string_view name);
    /// Waits until that target is allowed, at rest and uncovered, and taps it. False when that never happens.
    bool tap(std::string_view name, double mostSeconds = 20);
    /// Presses on the first cell and moves through the others, without releasing.
    void hold(const Path& path, int framesPerStep = 1);
    void drag(const Path& path, int framesPerStep = 1);

    /// Throws when the session does not draw or the file cannot be written.
    void screenshot(const std::filesystem::path& file);
    /// Live framework objects.
    int objects() const;

    // Each answers what has come since it was last asked.
    std::vector<std::string> takeErrors() { return std::exchange(_errors, {}); }
    std::vector<std::string> takeSounds() { return std::exchange(_sounds, {}); }
    std::vector<Event> takeEvents() { return std::exchange(_events, {}); }
    /// The newest lines of the log.
    const std::vector<std::string>& log() const { return _log; }

private:
    class LogTap;

    std::vector<std::string> _log, _errors, _sounds;
    std::vector<Event> _events;
    long _frames = 0;
    std::unique_ptr<LogTap> _logTap;
    std::unique_ptr<host::HeadlessHost> _host;
    host::Connection _soundPlayed;
    std::unique_ptr<lumenkit::lkApp> _app;
};

} // namespace drive
