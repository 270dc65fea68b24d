#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "bake/Digest.h"

namespace bake {

/// Two empty folders for a job to fill; what it leaves there appears under the same names in the real ones.
struct JobOutput {
    std::filesystem::path app;
    std::filesystem::path sheets;
};

/// One piece of baking. It runs, on any thread, only when the cache has nothing under its key, and fails by throwing.
struct Job {
    std::string name;
    /// Must cover all that the output depends on, file names included, and a revision to raise when the code changes.
    Digest key;
    std::function<void(const JobOutput&)> make;
};

} // namespace bake
