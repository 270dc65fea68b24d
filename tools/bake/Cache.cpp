/*
 * Stores each result in a folder named by its key and makes it at most once, even when several
 * threads or processes ask together. A result is built in a draft folder under a lock, and gets
 * its final name when it is complete.
 */
#include "bake/Cache.h"

#include <system_error>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace bake {
namespace {

// Holds a file locked for as long as the object lives. Every object opens the file anew, so flock
// also keeps apart threads of one process.
class FileLock {
public:
    explicit FileLock(const fs::path& file) : _descriptor(open(file.c_str(), O_CREAT | O_RDWR | O_CLOEXEC, 0666)) {
        if (_descriptor < 0) throw std::system_error(errno, std::generic_category(), file.string());
        while (flock(_descriptor, LOCK_EX) != 0 && errno == EINTR) continue;
    }
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    ~FileLock() { close(_descriptor); }

private:
    int _descriptor;
};

} // namespace

Cache::Cache(fs::path folder) : _folder(std::move(folder)) { fs::create_directories(_folder); }

fs::path Cache::fetch(const Digest& key, const std::function<void(const fs::path&)>& fill) const {
    fs::path entry = _folder / key.hex();
    // Needs no lock, because an entry gets this name by the rename below, when it is already full.
    if (fs::exists(entry)) return entry;

    // Whoever comes second waits for the first one's result instead of making it again.
    const fs::path lockFile = _folder / (key.hex() + ".lock");
    const FileLock lock(lockFile);
    if (!fs::exists(entry)) {
        const fs::path draft = _folder / (key.hex() + ".draft");
        // Clears what an attempt that threw or was killed may have left.
        fs::remove_all(draft);
        fs::create_directory(draft);
        fill(draft);
        fs::rename(draft, entry);
    }
    // Whoever still waits on the removed file finds the entry when its turn comes.
    fs::remove(lockFile);
    return entry;
}

} // namespace bake
