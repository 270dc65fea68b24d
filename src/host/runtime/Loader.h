#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "host/runtime/Signal.h"

namespace host {

struct Request {
    /// An http or https address, or the path of a file in the app folder.
    std::string url;
    std::string method = "GET";
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    double timeoutSeconds = 30;
    std::size_t sizeLimit = std::size_t{32} << 20;
};

struct Response {
    enum class Outcome {
        complete,
        ioError,       ///< also any 4xx or 5xx answer
        securityError, ///< a bad certificate, or an address that the app may not read
    };

    Outcome outcome = Outcome::complete;
    /// The HTTP status; 0 for a file, or when no answer came.
    int status = 0;
    std::string body;
    std::string error;

    bool ok() const { return outcome == Outcome::complete; }
};

/// Fetches files and web addresses off the main thread, and hands the answers over between frames.
class Loader {
public:
    /// An address that starts with "app-storage:/" names a file in the storage folder, if there is one.
    explicit Loader(std::filesystem::path appFolder, std::filesystem::path storageFolder = {});
    Loader(const Loader&) = delete;
    Loader& operator=(const Loader&) = delete;
    ~Loader();

    /// Never answers before it returns. Ending the connection abandons the request.
    Connection load(Request request, std::function<void(Response)> done);

    /// Reads a file of the app folder at once: for the few that count as part of the program.
    Response read(std::string_view url) const;

    /// Hands over the answers that are ready.
    void deliver();
    /// Waits for every request made so far and hands the answers over in that order. Tells whether there was any.
    bool finish();

    const std::filesystem::path& appFolder() const { return _appFolder; }
    /// The file that an address names, whatever its query; nothing if it leads out of its folder.
    std::optional<std::filesystem::path> fileOf(std::string_view url) const;

private:
    struct Transfer;
    class FileReader;

    void handOver(bool wait);

    std::filesystem::path _appFolder;
    std::filesystem::path _storageFolder;
    std::unique_ptr<FileReader> _files;
    std::vector<std::unique_ptr<Transfer>> _transfers;
};

/// Reads what `Loader::fileOf` answered. It blocks, and is safe on any thread.
Response readFile(const std::optional<std::filesystem::path>& file, std::size_t sizeLimit = Request{}.sizeLimit);
bool isWebAddress(std::string_view url);
/// Percent-encodes all but letters, digits and "-._~".
std::string escapeUrl(std::string_view text);

} // namespace host
