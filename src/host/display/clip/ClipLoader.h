#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

#include "host/display/clip/ClipData.h"

namespace host {

/// Reads `folder`/`name`.xml and what it includes; assets/README.md describes the format. Throws ClipError.
std::shared_ptr<const ClipData> loadClip(const std::filesystem::path& folder, std::string_view name);

} // namespace host
