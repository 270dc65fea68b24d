#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "bake/Cache.h"

namespace bake {

struct BakeFolders {
    std::filesystem::path sources;
    std::filesystem::path app;
    std::filesystem::path sheets;
};

struct BakeReport {
    /// The jobs that the cache could not answer.
    std::vector<std::string> baked;
    std::vector<std::string> errors;
};

/// Brings the app folder and the sheets up to date with the sources. After any error both are left as they were.
BakeReport bakeAll(const BakeFolders& folders, const Cache& cache);

} // namespace bake
