/*
 * Fills a temporary folder with an app whose level markup has passed through the caller's edit,
 * linking what lies outside the game data, and writes the goals that such an edit can put in.
 */
#include "bench/StagedApp.h"

#include <fstream>

#include <fmt/format.h>

#include "host/runtime/BuildSettings.h"

namespace bench {
namespace {

namespace fs = std::filesystem;

void editLevels(const fs::path& file, const std::function<void(int, std::string&)>& edit) {
    constexpr std::string_view opening = "<level id=\"";
    std::string map;
    std::getline(std::ifstream(file), map, '\0');
    // After each replacement the search goes on from just past the level's opening, in the changed
    // text, so an edit may lengthen or shorten the markup.
    for (std::size_t at = map.find(opening); at != std::string::npos; at = map.find(opening, at + 1)) {
        const std::size_t begin = map.find('>', at) + 1, length = map.find("</level>", begin) - begin;
        std::string markup = map.substr(begin, length);
        edit(std::stoi(map.substr(at + opening.size())), markup);
        map.replace(begin, length, markup);
    }
    std::ofstream(file) << map;
}

} // namespace

StagedApp::StagedApp(const std::function<void(int, std::string&)>& edit) {
    for (const auto& entry : fs::directory_iterator(host::defaultAppDir())) {
        const fs::path name = entry.path().filename();
        if (name == "gamedata") {
            // The maps are rewritten in place, and through a link that would change the source
            // folder.
            fs::copy(entry, path() / name, fs::copy_options::recursive);
        } else {
            fs::create_symlink(entry, path() / name);
        }
    }
    for (const auto& map : fs::directory_iterator(path() / "gamedata/maps")) editLevels(map, edit);
}

std::string goalsMarkup(int moves, int count, int amount, std::string_view tileTypes) {
    std::string markup = fmt::format(R"(<objectives type="list" moves="{}" shown="3">)", moves);
    for (int goal = 0; goal < count; ++goal) {
        // The types stand at every other character: goals 0 to 3 take the characters 0, 2, 4 and
        // 0. at() throws if the string is too short.
        markup +=
            fmt::format(R"(<objective type="health" tile_type="{}" amount="{}"/>)", tileTypes.at(goal % 3 * 2), amount);
    }
    return markup + "</objectives>";
}

} // namespace bench
