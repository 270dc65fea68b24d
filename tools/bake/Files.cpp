/*
 * Reads, writes and lists files for the bakers, byte for byte, and turns a failure to open or
 * write into an exception that names the file.
 */
#include "bake/Files.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace bake {

std::string readFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + file.string());
    std::ostringstream content;
    content << in.rdbuf();
    return std::move(content).str();
}

void writeFile(const fs::path& file, std::string_view content) {
    if (file.has_parent_path()) fs::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    out << content;
    // Closed before the check, so that an error in writing out the last buffered bytes is noticed
    // as well.
    out.close();
    if (!out) throw std::runtime_error("cannot write " + file.string());
}

std::vector<fs::path> filesBelow(const fs::path& folder, std::string_view extension) {
    std::vector<fs::path> files;
    if (!fs::is_directory(folder)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file() && (extension.empty() || entry.path().extension() == extension)) {
            files.push_back(entry.path());
        }
    }
    // Directories are listed in no particular order, and the order of art files goes into the
    // cache keys and the atlases.
    std::ranges::sort(files);
    return files;
}

} // namespace bake
