#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

namespace host {

/// Another copy of the app holds the folder.
struct FolderInUse : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Keeps a second copy of the app off a data folder while this one runs, so that neither saves over the other.
/// The system lets go of the lock when the process ends, however it ends, so a killed copy blocks nothing.
class FolderLock {
public:
    /// Throws FolderInUse, with a line for the player that names the app, when another process holds the folder.
    FolderLock(const std::filesystem::path& folder, const std::string& appTitle);
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

    static constexpr const char* fileName = "running.lock";

private:
    int _file = -1;
};

} // namespace host
