#include "lumenkit/plugins/autoupdate/BuildsList.h"

#include <cctype>

#include <fmt/format.h>

#include "host/runtime/Loader.h"

namespace lumenkit {
namespace {

/// The install link leaves more characters alone than an address does.
std::string escapeForInstallLink(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        const bool plain = std::isalnum(byte) || std::string_view("@*_+-./").find(c) != std::string_view::npos;
        escaped += plain ? std::string(1, c) : fmt::format("%{:02X}", byte);
    }
    return escaped;
}

} // namespace

ListedBuild lastBuild(const host::Xml& list, std::string_view kind, std::string_view platform,
                      std::string_view manifestService) {
    const std::vector<host::Xml> builds = list.children(kind);
    if (builds.empty()) return {};

    ListedBuild build{.bundle = list.attribute("bundle"), .version = builds.back().attribute("version")};
    build.title = list.attribute("title") + "-" + build.version;
    const std::string url = builds.back().child(platform).text();
    if (!host::isWebAddress(url)) return build;
    build.buildUrl = url;

    if (platform == "android") {
        build.installUrl = url;
    } else if (platform == "ios") {
        using host::escapeUrl;
        build.manifestUrl =
            fmt::format("{}/manifest.php?url={}&version={}&bundle={}&title={}", manifestService, escapeUrl(url),
                        escapeUrl(build.version), escapeUrl(build.bundle), escapeUrl(build.title));
        build.installUrl =
            "itms-services://?action=download-manifest&amp;url=" + escapeForInstallLink(build.manifestUrl);
    }
    return build;
}

} // namespace lumenkit
