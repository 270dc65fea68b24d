#pragma once

#include <filesystem>

#include "host/audio/AudioOutput.h"

namespace host {

/// Reads only the file's header; 0 if it is no sound file.
double soundLengthMs(const std::filesystem::path& file);
/// No samples if it is no sound file. Safe on any thread.
Samples decodeSound(const std::filesystem::path& file);

} // namespace host
