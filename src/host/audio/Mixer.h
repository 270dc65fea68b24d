#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "host/audio/AudioOutput.h"
#include "host/runtime/Clock.h"
#include "host/runtime/Signal.h"

namespace host {

class Workers;
struct Playback;

/// A sound file, made playable by `Mixer::load`.
class Sound {
public:
    Sound(std::filesystem::path file, std::string name) : _file(std::move(file)), _name(std::move(name)) {}

    const std::string& name() const { return _name; }
    /// 0 for a file that cannot be read.
    double lengthMs() const;

private:
    friend class Mixer;

    std::filesystem::path _file;
    std::string _name;
    mutable double _lengthMs = -1;
    std::shared_ptr<const AudioOutput::Buffer> _buffer; ///< all of it, if it is an effect
    /// Of an effect; or, for music, the reading of its length.
    Connection _decoding;
};

/// One sound being played, until it completes or the channel is destroyed. An empty channel is harmless.
class [[nodiscard]] SoundChannel {
public:
    SoundChannel() = default;
    explicit SoundChannel(std::shared_ptr<Playback> playback) : _playback(std::move(playback)) {}
    SoundChannel(SoundChannel&&) noexcept = default;
    SoundChannel& operator=(SoundChannel&&) noexcept = default;

    explicit operator bool() const { return _playback != nullptr; }
    /// Within the present pass.
    double positionMs() const;
    double volume() const;
    void setVolume(double volume);
    void stop() { _playback.reset(); }

private:
    std::shared_ptr<Playback> _playback;
};

struct PlayOptions {
    double startMs = 0;
    /// How many more times it plays, each from its beginning.
    int repeats = 0;
    double volume = 1;
    std::function<void()> onComplete;
};

/// Plays sounds on a fixed number of channels. They take their time on the clock, so the game behaves the same
/// with an output and without one; without one nothing is decoded.
class Mixer {
public:
    static constexpr std::size_t channelCount = 32;

    Mixer(const Clock& clock, Workers& workers, std::unique_ptr<AudioOutput> output = nullptr);
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;
    ~Mixer();

    /// Nothing, and an error line, if the file is missing. The name is the file's stem unless given.
    std::shared_ptr<Sound> load(const std::filesystem::path& file, std::string name = {});
    /// An empty channel when none is free.
    SoundChannel play(const std::shared_ptr<Sound>& sound, PlayOptions options = {});

    double volume() const { return _volume; }
    void setVolume(double volume);
    /// For the time the app is in the background.
    void setSuspended(bool suspended);

    /// Call once a frame: completes the sounds that have ended.
    void update();

    AudioOutput* output() { return _output.get(); }

    /// A sound was started from its beginning.
    Signal<const Sound&> played;

private:
    void preload(Sound& sound);
    /// Learns a streamed sound's length on a worker.
    void measure(Sound& sound);
    void startVoice(Playback& playback);
    void feed(Playback& playback);
    void complete(Playback& playback);

    const Clock& _clock;
    Workers& _workers;
    std::unique_ptr<AudioOutput> _output;
    std::vector<std::weak_ptr<Sound>> _sounds;
    std::vector<std::weak_ptr<Playback>> _playbacks;
    std::vector<std::unique_ptr<AudioOutput::Voice>> _ringingOut;
    double _volume = 1;
};

} // namespace host
