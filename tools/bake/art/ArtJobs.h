#pragma once

#include <vector>

#include "bake/Cache.h"
#include "bake/Job.h"

namespace bake {

/// One job for each atlas, stand-alone texture and font of each skin in `sources`/art.
void addArtJobs(std::vector<Job>& jobs, const std::filesystem::path& sources, const Cache& cache);

} // namespace bake
