/*
 * Fetches files and web addresses on other threads and calls back on the thread that runs
 * `deliver` or `finish`. `load` starts the work and queues a `Transfer` whose future will hold the
 * answer; `handOver` later takes finished transfers from the queue and calls their callbacks. The
 * queue itself has no lock, so calls that use it belong on one thread; only the file reader's jobs
 * are guarded by a mutex.
 */
#include "host/runtime/Loader.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <fstream>
#include <future>
#include <mutex>
#include <thread>

#include <fmt/format.h>

#include "host/runtime/Http.h"

namespace host {

using Outcome = Response::Outcome;

Response readFile(const std::optional<std::filesystem::path>& file, std::size_t sizeLimit) {
    if (!file) return {.outcome = Outcome::securityError, .error = "the address leads out of the app folder"};

    std::error_code error;
    const auto size = std::filesystem::file_size(*file, error);
    if (error) return {.outcome = Outcome::ioError, .error = error.message()};
    // Checked before the buffer is made, so a huge file costs no memory.
    if (size > sizeLimit) return {.outcome = Outcome::ioError, .error = "the file is too large"};

    std::string bytes(size, '\0');
    // If the file has shrunk since its size was taken, the read comes up short and counts as a
    // failure.
    if (!std::ifstream(*file, std::ios::binary).read(bytes.data(), static_cast<std::streamsize>(size))) {
        return {.outcome = Outcome::ioError, .error = "the file cannot be read"};
    }
    return {.body = std::move(bytes)};
}

/// A web request has a thread of its own, as a slow server must hold up nothing else; a file waits its turn with the
/// file reader.
struct Loader::Transfer {
    std::function<void(Response)> done;
    // Shared with the `Connection` that `load` returns. It turns false when the answer is handed
    // over, so a callback runs at most once.
    std::shared_ptr<bool> wanted;
    std::future<Response> response;
    std::jthread thread;
};

/// Reads files one after another on a thread that lives as long as the loader: otherwise the main thread would make
/// and join a thread for each of the launch's many files, in the frames that show the loading screen.
class Loader::FileReader {
public:
    FileReader() : _thread([this](const std::stop_token& stop) { run(stop); }) {}
    FileReader(const FileReader&) = delete;
    FileReader& operator=(const FileReader&) = delete;

    std::future<Response> read(std::optional<std::filesystem::path> file, std::size_t sizeLimit) {
        std::packaged_task<Response()> job([file = std::move(file), sizeLimit] { return readFile(file, sizeLimit); });
        auto response = job.get_future();
        {
            const std::scoped_lock lock(_mutex);
            _jobs.push_back(std::move(job));
        }
        _wake.notify_one();
        return response;
    }

private:
    void run(const std::stop_token& stop) {
        for (std::unique_lock lock(_mutex);;) {
            // After a stop this still answers true while jobs remain, so the queue is worked off
            // before the thread ends.
            if (!_wake.wait(lock, stop, [this] { return !_jobs.empty(); })) return;
            std::packaged_task<Response()> job = std::move(_jobs.front());
            _jobs.pop_front();
            // The lock is released while the file is read, so that `read` can add jobs without
            // waiting for the disk.
            lock.unlock();
            job();
            lock.lock();
        }
    }

    std::mutex _mutex;
    std::condition_variable_any _wake;
    std::deque<std::packaged_task<Response()>> _jobs;
    /// Last, so that it stops before the rest goes.
    std::jthread _thread;
};

Loader::Loader(std::filesystem::path appFolder, std::filesystem::path storageFolder)
    : _appFolder(std::move(appFolder)),
      _storageFolder(std::move(storageFolder)),
      _files(std::make_unique<FileReader>()) {}

Loader::~Loader() {
    // All are told to stop before any is joined. The destructors of the transfers would otherwise
    // stop and await them one at a time.
    for (const auto& transfer : _transfers) transfer->thread.request_stop();
}

Connection Loader::load(Request request, std::function<void(Response)> done) {
    const auto wanted = std::make_shared<bool>(true);
    Transfer transfer{std::move(done), wanted, {}, {}};
    if (isWebAddress(request.url)) {
        // A `jthread` passes its own stop token to the task, so `request_stop` on the thread
        // reaches `fetchHttp`.
        std::packaged_task task(
            [request = std::move(request)](const std::stop_token& stop) { return fetchHttp(request, stop); });
        transfer.response = task.get_future();
        transfer.thread = std::jthread(std::move(task));
    } else {
        // An address that names no allowed file takes this way too, so its error also arrives
        // through the callback and not from within `load`.
        transfer.response = _files->read(fileOf(request.url), request.sizeLimit);
    }
    _transfers.push_back(std::make_unique<Transfer>(std::move(transfer)));
    return Connection(wanted);
}

Response Loader::read(std::string_view url) const { return readFile(fileOf(url)); }

void Loader::deliver() { handOver(false); }

bool Loader::finish() {
    // The loop runs until the queue is empty, so requests that the callbacks make are waited for
    // as well.
    const bool any = !_transfers.empty();
    while (!_transfers.empty()) handOver(true);
    return any;
}

void Loader::handOver(bool wait) {
    // By index, as a callback may make new requests; those wait for the next round.
    std::size_t index = 0;
    // `left` counts the transfers present at the start. With A pending, B ready and C pending, A
    // moves the index to 1, B is erased, and C is then found at 1.
    for (std::size_t left = _transfers.size(); left > 0 && index < _transfers.size(); --left) {
        Transfer& next = *_transfers[index];
        // An abandoned transfer stays queued until its future is ready, so that `deliver` need not
        // wait for a slow thread to join.
        if (!*next.wanted) next.thread.request_stop();
        if (!wait && next.response.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
            ++index;
            continue;
        }
        // Taken out before the callback runs, as the callback may call `load` and so make the
        // vector move its elements.
        const auto transfer = std::move(_transfers[index]);
        _transfers.erase(_transfers.begin() + static_cast<std::ptrdiff_t>(index));
        if (std::exchange(*transfer->wanted, false)) guarded([&] { transfer->done(transfer->response.get()); });
    }
}

std::optional<std::filesystem::path> Loader::fileOf(std::string_view url) const {
    constexpr std::string_view storageScheme = "app-storage:/";
    const bool stored = url.starts_with(storageScheme) && !_storageFolder.empty();
    if (stored) url.remove_prefix(storageScheme.size());
    // "app-storage:/a/b.png?v=2" becomes "a/b.png" in the storage folder.
    const std::string_view name = url.substr(0, url.find('?'));
    if (name.find("://") != std::string_view::npos || name.find('\0') != std::string_view::npos) return std::nullopt;

    // Joining with "" ends the folder in a separator. Without it, "../app-data/x" would pass the
    // prefix test below for a folder named "app".
    const auto folder = std::filesystem::absolute((stored ? _storageFolder : _appFolder) / "").lexically_normal();
    auto file = (folder / name).lexically_normal();
    return file.native().starts_with(folder.native()) ? std::optional(std::move(file)) : std::nullopt;
}

bool isWebAddress(std::string_view url) { return url.starts_with("http://") || url.starts_with("https://"); }

std::string escapeUrl(std::string_view text) {
    constexpr std::string_view plain = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
    std::string escaped;
    for (const char c : text) {
        if (plain.find(c) != std::string_view::npos) {
            escaped += c;
        } else {
            // The cast keeps bytes above 127 from being formatted as negative numbers. A space
            // becomes "%20", and "é" in UTF-8 becomes "%C3%A9".
            escaped += fmt::format("%{:02X}", static_cast<unsigned char>(c));
        }
    }
    return escaped;
}

} // namespace host
