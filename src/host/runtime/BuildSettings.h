#pragma once

#include <filesystem>
#include <string>

#include "host/runtime/Value.h"

namespace host {

inline constexpr const char* settingsFileName = "settings.json";

/// Throws, saying what is wrong with the file.
Record readSettings(const std::filesystem::path& file);
void layOver(Record& settings, const Record& changes);
/// Every service address, as one stand-in server at `url` serves them.
Record serviceAddresses(std::string url);

/// The app folder beside the folder of the running program.
std::filesystem::path defaultAppDir();
/// The game's folder among the user's data.
std::filesystem::path defaultDataDir();

} // namespace host
