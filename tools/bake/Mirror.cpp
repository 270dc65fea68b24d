/*
 * Collects in add which file belongs under which name, and makes the folder match in update. A
 * manifest inside the folder lists what the last update put there, so files that came from
 * elsewhere are left alone.
 */
#include "bake/Mirror.h"

#include <sstream>

#include "bake/Files.h"

namespace fs = std::filesystem;

namespace bake {
namespace {

constexpr auto manifestName = ".baked";

void copyIfChanged(const fs::path& origin, const fs::path& copy) {
    const auto written = fs::last_write_time(origin);
    // Equal time and size count as unchanged; the contents are not compared.
    if (fs::exists(copy) && fs::last_write_time(copy) == written && fs::file_size(copy) == fs::file_size(origin)) {
        return;
    }
    // Renamed into place, so that a running game never reads half a file.
    const fs::path draft = copy.string() + ".draft";
    fs::create_directories(copy.parent_path());
    fs::copy_file(origin, draft, fs::copy_options::overwrite_existing);
    // The copy takes over the origin's time, without which the next run would copy it again.
    fs::last_write_time(draft, written);
    fs::rename(draft, copy);
}

} // namespace

void Mirror::add(const fs::path& origin, const fs::path& name) {
    // For a plain file this list is empty, which ends the recursion.
    for (const fs::path& file : filesBelow(origin)) add(file, name / file.lexically_relative(origin));
    if (fs::is_regular_file(origin) && !_origins.emplace(name, origin).second) {
        throw std::runtime_error("two sources both make " + name.string());
    }
}

void Mirror::update() const {
    const fs::path manifest = _folder / manifestName;
    std::istringstream earlier(fs::exists(manifest) ? readFile(manifest) : "");
    for (std::string name; std::getline(earlier, name);) {
        if (!_origins.contains(name)) fs::remove(_folder / name);
    }

    std::string names;
    for (const auto& [name, origin] : _origins) {
        copyIfChanged(origin, _folder / name);
        names += name.string() + '\n';
    }
    // Written last, with one name to a line, as the loop above reads it.
    writeFile(manifest, names);
}

} // namespace bake
