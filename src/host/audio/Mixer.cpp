#include "host/audio/Mixer.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "host/audio/SoundFile.h"
#include "host/runtime/Workers.h"

namespace host {

struct Playback {
    /// Counted across the repeats.
    double playedMs() const { return options.startMs + clock.elapsedMs() - startedAt; }
    /// The voice trails the clock a little, so by then it is in its last pass too.
    bool wellIntoLastPass() const { return playedMs() >= sound->lengthMs() * (options.repeats + 0.5); }
    bool ended() const { return playedMs() >= sound->lengthMs() * (options.repeats + 1.0); }

    const Clock& clock;
    std::shared_ptr<Sound> sound;
    PlayOptions options;
    double startedAt = 0;
    std::unique_ptr<AudioOutput::Voice> voice;
};

namespace {

/// Effects stay decoded, so that they start at once. Music is megabytes a track, and is decoded for each playing.
constexpr std::uintmax_t largestResidentFile = 100'000;

bool staysResident(const std::filesystem::path& file) {
    std::error_code error;
    return std::filesystem::file_size(file, error) <= largestResidentFile;
}

} // namespace

double Sound::lengthMs() const {
    if (_lengthMs < 0) {
        _lengthMs = soundLengthMs(_file);
        if (_lengthMs == 0) printError("Mixer", fmt::format("cannot play {}", _file.string()));
    }
    return _lengthMs;
}

double SoundChannel::positionMs() const {
    if (!_playback) return 0;
    const double length = _playback->sound->lengthMs();
    return _playback->ended() ? length : std::fmod(_playback->playedMs(), length);
}

double SoundChannel::volume() const { return _playback ? _playback->options.volume : 0; }

void SoundChannel::setVolume(double volume) {
    if (!_playback) return;
    _playback->options.volume = volume;
    if (_playback->voice) _playback->voice->setVolume(volume);
}

Mixer::Mixer(const Clock& clock, Workers& workers, std::unique_ptr<AudioOutput> output)
    : _clock(clock), _workers(workers), _output(std::move(output)) {}

// Sounds and channels may outlive the mixer, but nothing of the output's may.
Mixer::~Mixer() {
    for (const auto& entry : _playbacks) {
        if (const auto playback = entry.lock()) playback->voice.reset();
    }
    for (const auto& entry : _sounds) {
        if (const auto sound = entry.lock()) {
            sound->_decoding.disconnect();
            sound->_buffer.reset();
        }
    }
}

std::shared_ptr<Sound> Mixer::load(const std::filesystem::path& file, std::string name) {
    if (std::error_code error; !std::filesystem::is_regular_file(file, error)) {
        printError("Mixer", fmt::format("there is no sound file {}", file.string()));
        return nullptr;
    }
    auto sound = std::make_shared<Sound>(file, name.empty() ? file.stem().string() : std::move(name));
    std::erase_if(_sounds, [](const auto& entry) { return entry.expired(); });
    _sounds.push_back(sound);
    if (_output && staysResident(file)) decode(*sound);
    return sound;
}

SoundChannel Mixer::play(const std::shared_ptr<Sound>& sound, PlayOptions options) {
    const auto busy = std::ranges::count_if(_playbacks, [](const auto& entry) { return !entry.expired(); });
    if (!sound || static_cast<std::size_t>(busy) >= channelCount) return {};

    const bool fromBeginning = !(options.startMs > 0);
    options.startMs = fromBeginning ? 0 : std::min(options.startMs, sound->lengthMs());
    const auto playback = std::make_shared<Playback>(Playback{_clock, sound, std::move(options), _clock.elapsedMs()});
    _playbacks.push_back(playback);
    if (sound->_buffer) {
        startVoices(*sound);
    } else if (_output && !sound->_decoding.connected()) {
        decode(*sound);
    }
    if (fromBeginning) played.emit(*sound);
    return SoundChannel(playback);
}

void Mixer::decode(Sound& sound) {
    sound._decoding = _workers.run([file = sound._file] { return decodeSound(file); },
                                   [this, &sound](const Samples& samples) {
                                       if (samples.values.empty()) return;
                                       sound._buffer = _output->upload(samples);
                                       startVoices(sound);
                                       if (!staysResident(sound._file)) sound._buffer.reset();
                                   });
}

void Mixer::startVoices(Sound& sound) {
    for (const auto& entry : _playbacks) {
        const auto playback = entry.lock();
        if (!playback || playback->sound.get() != &sound || playback->voice || playback->ended()) continue;
        // Better a few frames late than without its attack: the voice rings out after the channel has completed.
        const PlayOptions& options = playback->options;
        playback->voice =
            std::make_unique<AudioOutput::Voice>(sound._buffer, options.startMs, options.repeats > 0, options.volume);
    }
}

void Mixer::setVolume(double volume) {
    _volume = volume;
    if (_output) _output->setVolume(volume);
}

void Mixer::setSuspended(bool suspended) {
    if (suspended) _ringingOut.clear();
    if (_output) _output->setSuspended(suspended);
}

void Mixer::update() {
    std::erase_if(_ringingOut, [](const auto& voice) { return !voice->playing(); });
    // By index, as a completion may start the next sound.
    const std::size_t count = _playbacks.size();
    for (std::size_t i = 0; i < count; ++i) {
        const auto playback = _playbacks[i].lock();
        if (!playback) continue;
        if (playback->ended()) {
            _playbacks[i].reset();
            complete(*playback);
        } else if (playback->voice && playback->options.repeats > 0 && playback->wellIntoLastPass()) {
            playback->voice->stopLooping();
        }
    }
    std::erase_if(_playbacks, [](const auto& entry) { return entry.expired(); });
}

void Mixer::complete(Playback& playback) {
    if (playback.voice) {
        playback.voice->stopLooping();
        _ringingOut.push_back(std::move(playback.voice));
    }
    if (playback.options.onComplete) guarded(playback.options.onComplete);
}

} // namespace host
