/*
 * Plays 16-bit samples through OpenAL, either on the default sound device or into memory, where
 * render mixes them on request. Samples are uploaded into shared buffers, and a voice queues these
 * on one OpenAL source, holding a reference to each until the source has let go of it. Opening
 * yields nothing unless a context could be created and made current, so the other methods need not
 * check for one.
 */
#include "host/audio/AudioOutput.h"

#include <algorithm>
#include <array>

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

namespace host {
namespace {

// Clamps to the range 0 to 4, so 5 becomes 4 and -1 becomes 0; NaN fails the comparison and
// becomes 0 too.
float gainOf(double volume) { return volume > 0 ? static_cast<float>(std::min(volume, 4.0)) : 0; }

} // namespace

struct AudioOutput::Device {
    Device(ALCdevice* opened, const ALCint* attributes)
        : handle(opened, alcCloseDevice),
          context(opened ? alcCreateContext(opened, attributes) : nullptr, closeContext) {}

    static void closeContext(ALCcontext* context) {
        // A context must not be current when it is destroyed.
        if (alcGetCurrentContext() == context) alcMakeContextCurrent(nullptr);
        alcDestroyContext(context);
    }

    static std::unique_ptr<AudioOutput> open(ALCdevice* opened, const ALCint* attributes) {
        auto device = std::make_unique<Device>(opened, attributes);
        if (!device->context || !alcMakeContextCurrent(device->context.get())) return nullptr;
        return std::make_unique<AudioOutput>(std::move(device));
    }

    // Declared before the context so that it is destroyed after it: a device cannot be closed
    // while it still has a context.
    std::unique_ptr<ALCdevice, decltype(&alcCloseDevice)> handle;
    std::unique_ptr<ALCcontext, decltype(&closeContext)> context;
    bool inMemory = false;
};

class AudioOutput::Buffer {
public:
    explicit Buffer(const Samples& samples) {
        alGenBuffers(1, &id);
        alBufferData(id, samples.channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, samples.values.data(),
                     static_cast<ALsizei>(samples.values.size() * sizeof(std::int16_t)), samples.rate);
    }
    Buffer(const Buffer&) = delete;
    Buffer& operator=(const Buffer&) = delete;
    ~Buffer() { alDeleteBuffers(1, &id); }

    ALuint id = 0;
};

AudioOutput::Voice::Voice(double volume) {
    alGenSources(1, &_source);
    alSourcei(_source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE); // stereo as it was mixed, not placed in a room
    // A source's gain is capped at 1 by default, which would undo volumes above that.
    alSourcef(_source, AL_MAX_GAIN, gainOf(4));
    setVolume(volume);
}

AudioOutput::Voice::~Voice() { alDeleteSources(1, &_source); }

// If the source is not playing, the new buffer becomes the sole one in the queue and is started;
// while it plays, startMs is ignored.
void AudioOutput::Voice::append(std::shared_ptr<const Buffer> buffer, double startMs) {
    alSourceQueueBuffers(_source, 1, &buffer->id);
    _queue.push_back(std::move(buffer));
    ALint state = AL_STOPPED;
    alGetSourcei(_source, AL_SOURCE_STATE, &state);
    if (state == AL_PLAYING) return;
    dropOldest(_queue.size() - 1); // or they would be heard again
    if (startMs > 0) alSourcef(_source, AL_SEC_OFFSET, static_cast<float>(startMs / 1000));
    alSourcePlay(_source);
}

std::size_t AudioOutput::Voice::backlog() {
    ALint finished = 0;
    alGetSourcei(_source, AL_BUFFERS_PROCESSED, &finished);
    dropOldest(finished);
    return _queue.size();
}

void AudioOutput::Voice::dropOldest(std::size_t count) {
    for (; count > 0; --count) {
        ALuint id = 0;
        // Unqueued before the reference goes, since OpenAL refuses to delete a buffer that a
        // source still holds. The count must not exceed the buffers already processed.
        alSourceUnqueueBuffers(_source, 1, &id);
        _queue.erase(_queue.begin());
    }
}

void AudioOutput::Voice::setVolume(double volume) { alSourcef(_source, AL_GAIN, gainOf(volume)); }

std::unique_ptr<AudioOutput> AudioOutput::openDevice() {
    constexpr std::array attributes{ALC_HRTF_SOFT, ALC_FALSE, 0};
    return Device::open(alcOpenDevice(nullptr), attributes.data());
}

std::unique_ptr<AudioOutput> AudioOutput::openMemory() {
    constexpr std::array attributes{
        ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FREQUENCY, memoryRate, 0};
    auto output = Device::open(alcLoopbackOpenDeviceSOFT(nullptr), attributes.data());
    if (output) output->_device->inMemory = true;
    return output;
}

AudioOutput::AudioOutput(std::unique_ptr<Device> device) : _device(std::move(device)) {}

// Defaulted here rather than in the header, because the unique_ptr needs the complete Device to
// delete it.
AudioOutput::~AudioOutput() = default;

std::shared_ptr<const AudioOutput::Buffer> AudioOutput::upload(const Samples& samples) {
    return std::make_shared<Buffer>(samples);
}

void AudioOutput::setVolume(double volume) { alListenerf(AL_GAIN, gainOf(volume)); }

void AudioOutput::setSuspended(bool suspended) {
    // A memory output needs no pausing, as it advances only when it is rendered.
    if (!_device->inMemory) (suspended ? alcDevicePauseSOFT : alcDeviceResumeSOFT)(_device->handle.get());
}

std::vector<float> AudioOutput::render(int frames) {
    // Two floats a frame, matching the stereo float format set in openMemory, so 512 frames give
    // 1024 values. On a sound device they stay 0.
    std::vector<float> samples(2 * static_cast<std::size_t>(frames));
    if (_device->inMemory) alcRenderSamplesSOFT(_device->handle.get(), samples.data(), frames);
    return samples;
}

} // namespace host
