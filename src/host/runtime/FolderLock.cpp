#include "host/runtime/FolderLock.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include "host/runtime/Diagnostics.h"

namespace host {
namespace {

int openLockFile(const std::filesystem::path& folder) {
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    const std::filesystem::path path = folder / FolderLock::fileName;
    // Read-only is enough to lock, and a read-only disk may still hold the file from an earlier run.
    const int file = ::open(path.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    return file >= 0 ? file : ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
}

} // namespace

FolderLock::FolderLock(const std::filesystem::path& folder, const std::string& appTitle) : _file(openLockFile(folder)) {
    if (_file < 0) {
        // Nothing can be saved where not even an empty file can be made, so no copy can overwrite another.
        printError("FolderLock", fmt::format("cannot lock {}: {}", folder.string(), std::strerror(errno)));
        return;
    }
    if (flock(_file, LOCK_EX | LOCK_NB) == 0) return;
    const int reason = errno;
    ::close(_file);
    if (reason == EWOULDBLOCK) {
        throw FolderInUse(
            fmt::format("{} is already running with the progress in {}; close it before starting "
                        "another copy, so that neither saves over the other",
                        appTitle, folder.string()));
    }
    _file = -1;
    printError("FolderLock", fmt::format("cannot lock {}: {}", folder.string(), std::strerror(reason)));
}

FolderLock::~FolderLock() {
    if (_file >= 0) ::close(_file);
}

} // namespace host
