/*
 * Loads the map files named by the header document and answers lookups in them and in the other
 * published XML documents. Entering the "loading" state empties the tables and requests the files;
 * each arrival fills them, and leaving the state sorts the level ids and announces the data.
 * Lookups that find nothing give an empty `Xml`, so callers can chain them. Avatar and tile tables
 * are built on first use and then kept.
 */
#include "game/core/Data.h"

#include <charconv>

#include "game/core/Blob.h"
#include "game/core/ProblemNotice.h"
#include "lumenkit/core/lkAssetLoader.h"
#include "lumenkit/plugins/console/lkCommandManager.h"

namespace game {
namespace {

Xml lookUp(const Data::Elements& table, std::string_view id) {
    const auto entry = table.find(id);
    return entry != table.end() ? entry->second : Xml();
}

std::string_view trimmed(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n";
    // For all-blank text the search finds nothing, so the whole length is removed; below, npos + 1
    // wraps to 0 and the result is empty.
    text.remove_prefix(std::min(text.find_first_not_of(blanks), text.size()));
    return text.substr(0, text.find_last_not_of(blanks) + 1);
}

/// A map id becomes part of an address, and must not lead anywhere else.
bool isPlainName(std::string_view id) {
    // The parameter is unsigned because `std::isalnum` is undefined for negative values, which a
    // plain char may hold.
    const auto isPlain = [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '-'; };
    return !id.empty() && std::ranges::all_of(id, isPlain);
}

std::string mapFile(std::string_view id) { return fmt::format("maps/map{}.xml", id); }

} // namespace

void Data::declare(Type<Data>& type) {
    type.relay(msg::xmlLoaded);
    type.relay(msg::xmlLoadFailed);
    type.relay(msg::mapsLoaded);
    type.state("loading")
        .onStart(&Data::loading_onStart)
        .on(msg::xmlLoaded, &Data::loading_xmlLoaded)
        .on(msg::xmlLoadFailed, &Data::loading_xmlLoadFailed)
        .on(msg::mapsLoaded, &Data::loading_mapsLoaded)
        .onStop(&Data::loading_onStop);
}

void Data::onCreate() {
    makeGlobal("data", *this);
    const auto command = lkCommandManager::registerFunction("refresh", [this](const Record&) { return refresh(); });
    if (command) command->addMan("Refreshes the level xmls.");
}

Xml Data::document(std::string_view loadID) {
    const Xml* document = lk::globals().value<Xml>(loadID);
    return document ? *document : Xml();
}

std::vector<std::string> Data::split(std::string_view list) {
    std::vector<std::string> entries;
    // A blank list has no entries, whereas the loop would report one empty entry.
    if (trimmed(list).empty()) return entries;
    // The bound includes the size so that a trailing comma yields a last empty entry: "1, 2,"
    // gives "1", "2" and "".
    for (std::size_t begin = 0; begin <= list.size();) {
        const std::size_t end = std::min(list.find(',', begin), list.size());
        entries.emplace_back(trimmed(list.substr(begin, end - begin)));
        begin = end + 1;
    }
    return entries;
}

int Data::integer(std::string_view text) {
    int number = 0;
    // Parsing stops at the first character that is no digit, so "12a" gives 12. Text without a
    // leading number, or with one too large for an int, leaves 0.
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

bool Data::isLevelID(std::string_view id) {
    const int number = integer(id);
    // Comparing with the number written out again admits one spelling per level: "7" passes, while
    // "07" and "7a" do not.
    return number >= 1 && number <= 9999 && std::to_string(number) == id;
}

void Data::loadMapsData() { start("loading"); }

std::string Data::refresh() {
    loadMapsData();
    return "Refreshing Maps";
}

void Data::loading_onStart() {
    _maps.clear();
    _levels.clear();
    _mapIDs.clear();
    _levelIDs.clear();
    for (const Xml& header : document("mapHeadersXML").children("map")) {
        const std::string id = header.attribute("id");
        // Checked before the id is put into a file path.
        if (!isPlainName(id)) {
            showProblem(*this, fmt::format("maps.xml: the map id \"{}\" must be made of letters, digits, - and _", id));
            continue;
        }
        // The coming-soon page is listed among the maps but has no file to load.
        _mapIDs.push_back(id);
        // The map id doubles as the load id, which is how `loading_xmlLoaded` knows whose file
        // arrived.
        if (id != COMING_SOON) lk::load().xml(globals().levelDataPath + mapFile(id), id);
    }
    // Asked for after all files are queued, so that the report covers them.
    lk::load().reportOnComplete(msg::mapsLoaded);
}

void Data::loading_xmlLoaded(std::string_view mapID, const Xml& map) {
    // A file that parses but has the wrong root is reported like one that failed, and the tables
    // stay untouched.
    if (map.name() != "map") return loading_xmlLoadFailed(mapID, "its root element is not <map>");

    dlog("Map loaded:", mapID, map.child("version").text());
    _maps[std::string(mapID)] = map;
    for (const Xml& level : map.children("level")) {
        const std::string id = level.attribute("id");
        if (!isLevelID(id)) {
            showProblem(*this,
                        fmt::format("{}: the level id \"{}\" must be a number from 1 to 9999", mapFile(mapID), id));
            // Only the faulty level is dropped; the rest of its map is still used.
            continue;
        }
        // When a level id occurs twice, the later entry replaces the earlier, but the id is listed
        // once. `Blob::nextLevel` relies on the length of this list as the number of levels.
        if (_levels.insert_or_assign(id, level).second) _levelIDs.push_back(id);
        checkGoalColors(level);
    }
}

void Data::loading_xmlLoadFailed(std::string_view mapID, std::string_view reason) {
    showProblem(*this, unusable(mapFile(mapID), reason));
}

void Data::loading_mapsLoaded() {
    // The state is left after a delay, not from inside its own message handler.
    delayF(1, [this] { stop("loading"); });
}

void Data::loading_onStop() {
    // Ids were collected as files arrived. Sorting by number puts "2" before "10", which sorting
    // as text would not.
    std::ranges::stable_sort(_levelIDs, {}, &Data::integer);
    // Sent after the sort, so listeners find the ids in their final order.
    shout(msg::mapDataLoaded);
}

void Data::checkGoalColors(const Xml& level) const {
    const std::string id = level.attribute("id");
    const std::string list = level.child("tile_types").text();
    const std::vector<std::string> colors = split(list);
    for (const Xml& goal : level.child("objectives").descendants("objective")) {
        // A goal without a color is checked as "0". A mismatch is only logged, and the level stays
        // in the tables.
        const std::string color = goal.attribute("tile_type", "0");
        if (std::ranges::find(colors, color) == colors.end()) {
            logError("Goal color unavailable in Level:", id, ", color:", color);
        } else {
            vlog("Goal color found in level:", id, list, color);
        }
    }
}

Xml Data::map(std::string_view id) const { return lookUp(_maps, id); }

Xml Data::selectedMapXML() const { return map(blob().selectedMap()); }

std::optional<std::string> Data::mapOfLevel(std::string_view levelID) const {
    for (const std::string& id : _mapIDs) {
        // Maps are searched in header order, and one whose file never arrived simply matches
        // nothing.
        if (map(id).find("level", "id", levelID)) return id;
    }
    return {};
}

Xml Data::mapLayout(std::string_view id) const { return document("mapLayoutsXML").find("map", "id", id); }

Xml Data::level(std::string_view id) const { return lookUp(_levels, id); }

// Looks only inside the selected map, so a selected level that belongs to another map gives an
// empty result.
Xml Data::selectedLevelXML() const { return selectedMapXML().find("level", "id", blob().selectedLevel()); }

Xml Data::gridLayout(std::string_view id) const { return document("gridLayoutsXML").find("layout", "id", id); }

Xml Data::getObjectiveType(std::string_view id) const { return document("objectivesXML").find("objective", "id", id); }

Xml Data::powerup(std::string_view id) const { return document("powerupsXML").find("powerup", "id", id); }

Xml Data::tileTextures(int code) const {
    // The first search finds the tile by its code, the second its textures for the current skin.
    return document("tilesXML").find("tile", "id", std::to_string(code)).find("textures", "id", globals().gameSkin());
}

const std::vector<Data::TilePictures>& Data::tilePictures() const {
    // The list is kept from the first call on and reloading maps does not rebuild it, so the tiles
    // document and the skin must be in place by then.
    if (_tilePictures) return *_tilePictures;
    std::vector<TilePictures>& pictures = _tilePictures.emplace();
    for (const Xml& entry : document("tilesXML").children("tile")) {
        const Xml textures = tileTextures(entry.integer("id"));
        pictures.push_back({entry.attribute("id"), textures.child("atlas").text(), textures.child("background").text(),
                            textures.child("foreground").text()});
    }
    return pictures;
}

const Data::Avatars& Data::avatars() const {
    // Built once as well, so the avatars document must be loaded before the first call.
    if (_avatars) return *_avatars;
    Avatars& avatars = _avatars.emplace();
    for (const Xml& avatar : document("avatarsXML").children("avatar")) {
        const std::string id = avatar.attribute("id");
        avatars.byID.insert_or_assign(id, avatar);
        avatars.ids.push_back(id);
    }
    // Sorted as text, which would put "avatar10" before "avatar2".
    std::ranges::sort(avatars.ids);
    return avatars;
}

std::vector<std::string> Data::avatarIDs() const { return avatars().ids; }

Xml Data::avatarXML(std::string_view id) const { return lookUp(avatars().byID, id); }

// `currentAvatar` has already swapped an id missing from the table for the skin's default.
Xml Data::currentAvatarXML() const { return avatarXML(blob().currentAvatar()); }

} // namespace game
