/*
 * Reads the build settings, merges them in layers and finds the default folders. readSettings()
 * and serviceAddresses() each yield a record, and layOver() writes one over another, so the layer
 * laid last wins.
 */
#include "host/runtime/BuildSettings.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include <fmt/format.h>

#include "host/runtime/Json.h"

namespace host {

Record readSettings(const std::filesystem::path& file) {
    const std::ifstream stream(file, std::ios::binary);
    if (!stream) throw std::runtime_error(fmt::format("cannot read the build settings {}", file.string()));
    std::ostringstream text;
    text << stream.rdbuf();

    // Set beforehand for text that parses but is, say, an array, where there is no syntax error to
    // tell of.
    std::string error = "not a JSON object";
    const auto settings = parseJson(text.str(), &error);
    if (!settings || !settings->isRecord()) throw std::runtime_error(fmt::format("{}: {}", file.string(), error));
    return settings->record();
}

// Names missing from the changes keep their value. A nested record is replaced as a whole, not
// merged.
void layOver(Record& settings, const Record& changes) {
    for (const auto& [name, value] : changes) settings[name] = value;
}

// All trailing slashes go first, as each path below brings its own. The {0} and {1} are plain text
// here and stay in the result.
Record serviceAddresses(std::string url) {
    while (url.ends_with('/')) url.pop_back();
    return {
        {"backendUrl", url + "/cloud"},
        {"socialUrl", url + "/graph"},
        {"adsUrl", url + "/ads"},
        {"analyticsUrl", url + "/analytics"},
        {"reportUrl", url},
        {"buildsListUrl", url + "/files/builds.xml"},
        {"manifestUrl", url},
        {"redirectPrefix", ""},
        {"designerListUrl", url + "/files/level_designers.xml"},
        {"designerFolderTemplate", url + "/files/u/{0}/{1}/"},
        {"fanPageUrl", url + "/fans.html"},
        {"storePageUrl", url + "/store.html"},
        {"privacyPageUrl", url + "/privacy.html"},
    };
}

std::filesystem::path defaultAppDir() {
    // Goes up twice: /opt/game/bin/app gives /opt/game/assets. The link is Linux's path to the
    // running program; if it cannot be read, this throws.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "assets";
}

std::filesystem::path defaultDataDir() {
    const auto variable = [](const char* name) -> std::filesystem::path {
        // getenv() returns null for an unset variable, and a path cannot be made from null.
        const char* value = std::getenv(name);
        return value ? value : "";
    };
    // A relative or empty XDG_DATA_HOME is passed over in favour of the folder under HOME.
    const auto dataHome = variable("XDG_DATA_HOME");
    return (dataHome.is_absolute() ? dataHome : variable("HOME") / ".local/share") / "emberhoard";
}

} // namespace host
