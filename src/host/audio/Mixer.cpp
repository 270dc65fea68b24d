/*
 * Plays sound files, with the clock rather than the output deciding where a sound is and when it
 * ends. With an output, load decodes small files on a worker and merely measures large ones; play
 * makes a Playback, which the returned channel owns and the mixer observes through a weak pointer,
 * so dropping the channel ends the sound. update tops up streamed voices and completes the
 * playbacks whose time is up. Without an output the same steps run, but no voice is made.
 */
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
    // The sum is made in double, so a huge repeat count cannot overflow. A sound of 2000 ms with 2
    // repeats ends at 6000 ms; one of length 0 has ended at once.
    bool ended() const { return playedMs() >= sound->lengthMs() * (options.repeats + 1.0); }

    const Clock& clock;
    std::shared_ptr<Sound> sound;
    PlayOptions options;
    double startedAt = 0;
    std::unique_ptr<AudioOutput::Voice> voice;
    std::shared_ptr<SoundFile> stream; ///< while there is more to read
    Connection reading;
};

namespace {

/// Effects stay decoded, so that they start at once. Music would be megabytes a track, and is streamed.
constexpr std::uintmax_t largestEffectFile = 100'000;
constexpr int longestEffectSeconds = 20;
constexpr int secondsPerPiece = 1;
// At one second a piece, about three seconds are queued, which carries the voice over slow reads.
constexpr std::size_t piecesAhead = 3;

} // namespace

double Sound::lengthMs() const {
    // A negative length means not yet known. A failure is stored as 0, so the file is tried and
    // reported once.
    if (_lengthMs < 0) {
        _lengthMs = soundLengthMs(_file);
        if (_lengthMs == 0) printError("Mixer", fmt::format("cannot play {}", _file.string()));
    }
    return _lengthMs;
}

double SoundChannel::positionMs() const {
    if (!_playback) return 0;
    const double length = _playback->sound->lengthMs();
    // At 4500 ms into a repeated sound of 2000 ms the position is 500. A length of 0 counts as
    // ended and so does not reach fmod.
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
        if (const auto playback = entry.lock()) {
            // The callback of a pending read uses the mixer and its output. Voices still ringing
            // out need no care here: their member is declared after _output and so is destroyed
            // before it.
            playback->reading.disconnect();
            playback->voice.reset();
        }
    }
    for (const auto& entry : _sounds) {
        if (const auto sound = entry.lock()) {
            sound->_decoding.disconnect();
            sound->_buffer.reset();
        }
    }
}

std::shared_ptr<Sound> Mixer::load(const std::filesystem::path& file, std::string name) {
    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    if (error) {
        printError("Mixer", fmt::format("there is no sound file {}", file.string()));
        return nullptr;
    }
    auto sound = std::make_shared<Sound>(file, name.empty() ? file.stem().string() : std::move(name));
    std::erase_if(_sounds, [](const auto& entry) { return entry.expired(); });
    _sounds.push_back(sound);
    if (_output) size <= largestEffectFile ? preload(*sound) : measure(*sound);
    return sound;
}

SoundChannel Mixer::play(const std::shared_ptr<Sound>& sound, PlayOptions options) {
    const auto busy = std::ranges::count_if(_playbacks, [](const auto& entry) { return !entry.expired(); });
    if (!sound || static_cast<std::size_t>(busy) >= channelCount) return {};

    // Written so that NaN, too, means from the beginning. A start past the end is cut to the
    // length; with no repeats such a sound has ended at once and completes in the next update.
    const bool fromBeginning = !(options.startMs > 0);
    options.startMs = fromBeginning ? 0 : std::min(options.startMs, sound->lengthMs());
    const auto playback = std::make_shared<Playback>(Playback{_clock, sound, std::move(options), _clock.elapsedMs()});
    _playbacks.push_back(playback);
    if (_output && !playback->ended()) startVoice(*playback);
    if (fromBeginning) played.emit(*sound);
    return SoundChannel(playback);
}

void Mixer::preload(Sound& sound) {
    const auto keep = [this, &sound](const Samples& samples) {
        const double seconds = static_cast<double>(samples.values.size()) / samples.channels / samples.rate;
        // Reading stops at the limit, so a result that long may be cut off; it is dropped, and the
        // sound is streamed instead.
        if (!(seconds > 0 && seconds < longestEffectSeconds)) return;
        sound._buffer = _output->upload(samples);
        // Its first play then needs not open the file to learn its length.
        const auto frames = static_cast<double>(samples.values.size() / static_cast<std::size_t>(samples.channels));
        // 88200 stereo values at a rate of 44100 are 44100 frames, or 1000 ms. A length already
        // known is kept, so that it does not change under a sound being played.
        if (sound._lengthMs < 0) sound._lengthMs = 1000.0 * frames / samples.rate;
    };
    sound._decoding = _workers.run([file = sound._file] { return SoundFile(file).read(longestEffectSeconds); }, keep);
}

void Mixer::measure(Sound& sound) {
    // Its length is read from the file's header, which cost the frame that first played it a millisecond.
    const auto keep = [&sound](double lengthMs) {
        // One that cannot be read is left to be reported when it is played.
        if (sound._lengthMs < 0 && lengthMs > 0) sound._lengthMs = lengthMs;
    };
    sound._decoding = _workers.run([file = sound._file] { return soundLengthMs(file); }, keep);
}

void Mixer::startVoice(Playback& playback) {
    const Sound& sound = *playback.sound;
    const PlayOptions& options = playback.options;
    playback.voice = std::make_unique<AudioOutput::Voice>(options.volume);
    // Repeats are left to the file reader, and so is an effect whose decoding is not done yet.
    if (sound._buffer && options.repeats == 0) {
        playback.voice->append(sound._buffer, options.startMs);
    } else {
        playback.stream = std::make_shared<SoundFile>(sound._file, options.startMs, options.repeats);
        feed(playback);
    }
}

void Mixer::feed(Playback& playback) {
    // One read at a time, since the worker uses the stream. The job shares its ownership, so the
    // stream outlives a playback that is dropped meanwhile.
    if (!playback.stream || playback.reading.connected() || playback.voice->backlog() >= piecesAhead) return;
    const auto append = [this, &playback](const Samples& samples) {
        // An empty piece means that there is nothing more to read; without a stream, later calls
        // of feed return at once.
        if (samples.values.empty()) return playback.stream.reset();
        playback.voice->append(_output->upload(samples));
        feed(playback);
    };
    playback.reading = _workers.run([stream = playback.stream] { return stream->read(secondsPerPiece); }, append);
}

void Mixer::setVolume(double volume) {
    _volume = volume;
    if (_output) _output->setVolume(volume);
}

void Mixer::setSuspended(bool suspended) {
    // The tails of completed sounds are cut, or they would be heard on return.
    if (suspended) _ringingOut.clear();
    if (_output) _output->setSuspended(suspended);
}

void Mixer::update() {
    std::erase_if(_ringingOut, [](const auto& voice) { return voice->backlog() == 0; });
    // By index, as a completion may start the next sound.
    const std::size_t count = _playbacks.size();
    for (std::size_t i = 0; i < count; ++i) {
        const auto playback = _playbacks[i].lock();
        if (!playback) continue;
        if (playback->ended()) {
            // Let go first: this frees the channel for a sound started by onComplete, and keeps
            // this one from completing twice. The locked pointer keeps the playback alive even if
            // the callback drops its channel.
            _playbacks[i].reset();
            complete(*playback);
        } else {
            feed(*playback);
        }
    }
    std::erase_if(_playbacks, [](const auto& entry) { return entry.expired(); });
}

void Mixer::complete(Playback& playback) {
    // A streamed voice starts a few frames late, so it is left to finish what it has.
    playback.reading.disconnect();
    if (playback.voice) _ringingOut.push_back(std::move(playback.voice));
    if (playback.options.onComplete) guarded(playback.options.onComplete);
}

} // namespace host
