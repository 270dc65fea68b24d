/*
 * Measures a launch as its time on the clock over the processor time that decoding the same files
 * takes. OpenedFiles watches the app folder while first the driver and then the game load; its
 * list then goes through decode on this thread. The order matters: the watches must be in place
 * before the launch, and the driver is timed first to keep its first-time cost out of loadMs.
 */
#include <array>
#include <map>
#include <set>
#include <thread>

#include <sys/inotify.h>
#include <unistd.h>

#include "bench/GameBench.h"
#include "bench/LoadWatch.h"
#include "drive/Session.h"
#include "host/audio/SoundFile.h"
#include "host/gpu/Display.h"
#include "host/headless/OffscreenContext.h"
#include "host/runtime/BuildSettings.h"
#include "host/runtime/Heap.h"
#include "host/runtime/Loader.h"
#include "host/runtime/PictureCodec.h"

namespace bench {
namespace {

namespace fs = std::filesystem;

/// Learns from the system which files of a folder tree are opened.
class OpenedFiles {
public:
    explicit OpenedFiles(const fs::path& root) {
        for (const auto& entry : fs::recursive_directory_iterator(root)) {
            // A watch covers one folder and not those inside it, so each folder gets its own.
            // Events carry only the watch's number and a file name, and the map turns the number
            // back into a path.
            if (entry.is_directory()) _folders[inotify_add_watch(_watcher, entry.path().c_str(), IN_OPEN)] = entry;
        }
    }
    OpenedFiles(const OpenedFiles&) = delete;
    OpenedFiles& operator=(const OpenedFiles&) = delete;
    ~OpenedFiles() { close(_watcher); }

    std::set<fs::path> take() const {
        std::set<fs::path> files;
        alignas(inotify_event) std::array<char, 4096> events{};
        // The watcher does not block, so read fails once the queue is empty, and that ends the
        // loop.
        for (ssize_t size = 0; (size = read(_watcher, events.data(), events.size())) > 0;) {
            for (ssize_t at = 0; at < size;) {
                const auto* event = reinterpret_cast<const inotify_event*>(&events.at(at));
                // An event without a name is about the watched folder itself.
                if (event->len > 0) files.insert(_folders.at(event->wd) / event->name);
                // Events vary in length: with a 16-byte header and a name field of 16 bytes, the
                // next one starts 32 bytes on.
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            }
        }
        return files;
    }

private:
    int _watcher = inotify_init1(IN_NONBLOCK);
    std::map<int, fs::path> _folders;
};

double loadDriverMs() {
    const double began = nowMs();
    host::prepareHeap();
    const host::OffscreenContext context(1, 1);
    return nowMs() - began;
}

/// From before the host is made, at no more than 60 frames a second, as on the desktop.
double launchMs(std::string_view skin) {
    const double began = nowMs();
    drive::Session game(
        {.launch = {.settings = {{"skin", skin}}}, .draws = true, .mixesSound = true, .waitsForWork = false});
    const LoadWatch& watch = lumenkit::lk::create<LoadWatch>();
    const auto loaded = [&, frameEnd = 0.0]() mutable {
        // Waits for the graphics device, so that drawing counts towards the frame that asked for
        // it.
        game.host().gpu().backend().finish();
        // A time already past does not sleep, as in the first frame, where frameEnd is 0, or after
        // a slow one.
        std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(frameEnd - nowMs()));
        frameEnd = nowMs() + 1000 / host::Host::frameRate;
        return watch.completedAt.has_value();
    };
    if (!game.runUntil(loaded) || !game.takeErrors().empty()) throw std::runtime_error("the game did not load");
    // Uses the moment the message came, so the pause after the last frame is not counted.
    return *watch.completedAt - began;
}

/// False for what the launch does not decode. That includes music, which is streamed.
bool decode(const fs::path& file) {
    constexpr int longestEffectSeconds = 20;
    if (file.extension() == ".png") return !host::decodePicture(host::readFile(file).body).empty();
    if (file.extension() != ".ogg" || host::soundLengthMs(file) > longestEffectSeconds * 1000) return false;
    return !host::SoundFile(file).read(longestEffectSeconds).values.empty();
}

} // namespace

host::Record measureLaunch(std::string_view skin) {
    const OpenedFiles opened(host::defaultAppDir());
    const double driverMs = loadDriverMs();
    const double loadMs = launchMs(skin);
    const std::set<fs::path> files = opened.take();

    const double began = threadMs();
    const auto decoded = std::ranges::count_if(files, decode);
    const double decodeMs = threadMs() - began;
    // With nothing decoded, decodeMs would be next to nothing and the ratios meaningless.
    if (decoded == 0) throw std::runtime_error("cannot tell which files the game loads");
    return {{"loadToDecode", loadMs / decodeMs},
            {"loadToDecodeWithDriver", (driverMs + loadMs) / decodeMs},
            {"loadMs", loadMs},
            {"decodeMs", decodeMs},
            {"decodedFiles", static_cast<int>(decoded)}};
}

} // namespace bench
