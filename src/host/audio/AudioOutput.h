#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace host {

/// Decoded sound: one or two channels, interleaved.
struct Samples {
    std::vector<std::int16_t> values;
    int channels = 1;
    int rate = 44100;
};

/// Where sound goes, through OpenAL. One at a time; its buffers and voices must not outlive it.
class AudioOutput {
public:
    /// Samples in the output's own memory.
    class Buffer;

    /// Plays buffers one after the other, without a gap; it falls silent when destroyed.
    class Voice {
    public:
        explicit Voice(double volume);
        Voice(const Voice&) = delete;
        Voice& operator=(const Voice&) = delete;
        ~Voice();

        /// Starts playing if it had run dry, `startMs` into the buffer.
        void append(std::shared_ptr<const Buffer> buffer, double startMs = 0);
        /// The buffers that it has not finished.
        std::size_t backlog();
        void setVolume(double volume);

    private:
        void dropOldest(std::size_t count);

        std::vector<std::shared_ptr<const Buffer>> _queue;
        unsigned _source = 0;
    };

    static constexpr int memoryRate = 44100;

    /// The default sound device; nothing if there is none.
    static std::unique_ptr<AudioOutput> openDevice();
    /// An output that is heard only through `render`.
    static std::unique_ptr<AudioOutput> openMemory();

    struct Device;
    explicit AudioOutput(std::unique_ptr<Device> device);
    ~AudioOutput();

    std::shared_ptr<const Buffer> upload(const Samples& samples);
    void setVolume(double volume);
    /// A suspended output uses no CPU.
    void setSuspended(bool suspended);
    /// Mixes the next frames of a memory output: left and right in turn, from -1 to 1.
    std::vector<float> render(int frames);

private:
    std::unique_ptr<Device> _device;
};

} // namespace host
