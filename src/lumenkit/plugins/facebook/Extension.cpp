#include "lumenkit/plugins/facebook/Extension.h"

#include "host/runtime/Loader.h"
#include "lumenkit/core/lkPlatform.h"
#include "lumenkit/lkShortStack.h"
#include "lumenkit/plugins/HostServices.h"
#include "lumenkit/plugins/facebook/lkFacebookPlugin.h"

namespace lumenkit::extension {

host::SocialNetwork& social() { return hostServices().social(); }

bool available(const lkElement& asker) {
    if (!social().supported()) asker.log("is not supported on this platform.");
    return social().supported();
}

bool canFetch() { return social().supported() && lk::platform().online() && social().authenticated(); }

void debugToast(lkObject& owner, std::string_view text) {
    if (lkFacebookPlugin::debugMode()) owner.create<lkShortStack>().setup(text, 5000);
}

std::string pathStep(std::string_view id) {
    // Dots as well, or ".." would climb out of the path.
    std::string step;
    for (const char c : host::escapeUrl(id)) step += c == '.' ? "%2E" : std::string(1, c);
    return step;
}

void keep(std::vector<host::Connection>& calls, host::Connection call) {
    std::erase_if(calls, [](const host::Connection& other) { return !other.connected(); });
    calls.push_back(std::move(call));
}

} // namespace lumenkit::extension
