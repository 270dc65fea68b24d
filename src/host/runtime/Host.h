#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "host/runtime/Geometry.h"
#include "host/runtime/Signal.h"
#include "host/runtime/Value.h"

namespace host {

class Clock;
class Loader;
class Mixer;
class Random;
class Services;
class Stage;
class Stores;
class Tweens;
class Workers;
namespace gpu {
class Display;
}

/// What the app is started with.
struct Launch {
    /// The launch parameters ("level", "user", "tag"), as texts.
    Record parameters;
    /// Laid over the build settings that the app folder ships.
    Record settings;
    /// Delivered through `invoked` before the first frame, unless empty.
    std::string deepLink;
    /// Empty: found from the program's own place.
    std::filesystem::path appDir;
    /// Empty: the user's data folder on the desktop; without a window, a folder that goes with the host.
    std::filesystem::path dataDir;
    Size stageSize{640, 1136};
};

struct AppDescriptor {
    std::string id;
    std::string version;
    std::string title;
    bool debugBuild = false;
};

struct Device {
    std::string os;
    std::string manufacturer;
    Size screen;
    double dpi = 0;
    /// Most wanted first; never empty.
    std::vector<std::string> languages;
    bool deliversTouches = false;

    /// The capability report: all of the above by name.
    Record report() const;
};

/// Everything a phone gives an app. There is one at a time; the app is made after it and destroyed before it.
class Host {
public:
    static constexpr double frameRate = 60;

    /// Throws when there is none.
    static Host& current();
    static bool exists();

    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;
    virtual ~Host();

    Clock& clock();
    Random& random();
    Workers& workers();
    Stage& stage();
    gpu::Display& gpu();
    Tweens& tweens();
    Mixer& mixer();
    Stores& stores();
    Loader& loader();
    Services& services();

    /// The build settings; assets/settings.json lists them.
    const Record& settings() const;
    const Record& launchParameters() const;
    const std::filesystem::path& appDir() const;
    const AppDescriptor& descriptor() const;
    const Device& device() const;

    /// The app is activated before its first frame. No frames run while it is not active.
    bool active() const { return _active; }
    Signal<> activated;
    Signal<> deactivated;
    /// The arguments of an invocation; the first is the deep link.
    Signal<const std::vector<std::string>&> invoked;
    Signal<> exiting;
    /// After each frame, when no callback is under way.
    Signal<> betweenFrames;

    bool keepsAwake() const { return _keepsAwake; }
    virtual void setKeepAwake(bool keepAwake) { _keepsAwake = keepAwake; }

    /// Ambient sound mixes with what other apps play and keeps to the ring switch. A desktop has neither.
    enum class AudioMode { soloPlayback, ambient };
    AudioMode audioMode() const { return _audioMode; }
    virtual void setAudioMode(AudioMode mode) { _audioMode = mode; }
    /// Each finger as its own point, rather than as gestures. The stage passes points either way.
    enum class TouchMode { gestures, touchPoints };
    TouchMode touchMode() const { return _touchMode; }
    virtual void setTouchMode(TouchMode mode) { _touchMode = mode; }

    /// Ends the app once the running frame is over.
    void quit() { _quitting = true; }
    bool quitting() const { return _quitting; }

    /// Hands an address to the system's browser or mail program. Anything but a web, mail or install link is refused.
    bool openUrl(const std::string& url);
    /// Shows a text outside the app, until the connection ends. `selected` is called if the user picks it.
    virtual Connection notify(const std::string& text, std::function<void()> selected) = 0;
    /// Whether the device has a network over which that address could be reached.
    virtual bool hasRouteTo(const std::string& url) const = 0;

protected:
    struct Setup;
    explicit Host(Setup setup);

    /// Activates the app and hands it its deep link; only the first call counts.
    void start();
    void setActive(bool active);
    /// Hands over finished work; while the app is active, also runs the frame event and the tweens, and draws.
    void runFrame(bool draws = true);
    void draw();
    /// Tells the app that it ends; only the first call counts.
    void announceExit();

private:
    virtual bool showUrl(const std::string& url) = 0;

    void deliver();

    struct Parts;
    std::unique_ptr<Parts> _parts;
    bool _started = false;
    bool _exited = false;
    bool _active = false;
    bool _keepsAwake = false;
    AudioMode _audioMode = AudioMode::soloPlayback;
    TouchMode _touchMode = TouchMode::gestures;
    bool _quitting = false;
};

} // namespace host
