#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace faults {

struct Sample {
    /// Which file or call the bytes stand for.
    std::string name;
    std::string bytes;
};

/// Something that reads outside data, and good data for it. `read` may refuse bad data in the ordinary way, and
/// throws only for a fault.
struct Reader {
    std::vector<Sample> samples;
    std::function<void(const Sample&, std::uint64_t seed)> read;
};

/// Each is given a scratch copy of the app folder.
using Readers = std::map<std::string, Reader (*)(const std::filesystem::path& app)>;

/// Those that are called directly.
Readers fileReaders();
/// Those that are reached through the running game or the server.
Readers liveReaders();

std::string readFile(const std::filesystem::path& file);
/// The files whose path in the folder contains `part` and ends with `ending`, by name.
std::vector<Sample> filesOf(const std::filesystem::path& app, std::string_view part, std::string_view ending);

/// Puts a sample in the place of its file for as long as it lives.
class Swapped {
public:
    Swapped(const std::filesystem::path& folder, const Sample& sample);
    Swapped(const Swapped&) = delete;
    Swapped& operator=(const Swapped&) = delete;
    ~Swapped();

private:
    std::filesystem::path _file;
    std::filesystem::path _kept;
};

} // namespace faults
