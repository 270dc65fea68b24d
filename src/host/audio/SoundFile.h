#pragma once

#include <filesystem>
#include <memory>

#include "host/audio/AudioOutput.h"

class SndfileHandle;

namespace host {

/// Reads only the file's header; 0 if it is no sound file.
double soundLengthMs(const std::filesystem::path& file);

/// Decodes a sound file piece by piece, on any one thread at a time. The file is opened by the first read.
class SoundFile {
public:
    explicit SoundFile(std::filesystem::path path, double startMs = 0, int repeats = 0);
    ~SoundFile();

    /// At most that much; no samples at the end, or if it is no sound file.
    Samples read(int seconds);

private:
    std::filesystem::path _path;
    double _startMs;
    int _repeats;
    std::unique_ptr<SndfileHandle> _file;
};

} // namespace host
