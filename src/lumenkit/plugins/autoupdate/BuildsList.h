#pragma once

#include "host/runtime/Xml.h"

namespace lumenkit {

/// A build that the builds list names.
struct ListedBuild {
    std::string bundle;
    std::string version;
    std::string title;
    /// The build's own address for this platform.
    std::string buildUrl;
    /// What the browser opens to install it; empty when there is nothing to install on this platform.
    std::string installUrl;
    /// The manifest service's address for this build, on "ios" only.
    std::string manifestUrl;
};

/// The list's last element of that kind, "build" or "private_build". On "ios" it is installed through the manifest
/// service.
ListedBuild lastBuild(const host::Xml& list, std::string_view kind, std::string_view platform,
                      std::string_view manifestService);

} // namespace lumenkit
