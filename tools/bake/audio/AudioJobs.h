#pragma once

#include <vector>

#include "bake/Job.h"

namespace bake {

/// One job for each score and each file of recipes in `sources`/audio; they write sounds/KEY.ogg.
void addAudioJobs(std::vector<Job>& jobs, const std::filesystem::path& sources);

} // namespace bake
