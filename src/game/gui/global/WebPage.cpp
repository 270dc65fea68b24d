/*
 * Looks the address up at each call and passes it to the host, or just logs the setting's name
 * when it is empty.
 */
#include "game/gui/global/WebPage.h"

#include "game/Game.h"
#include "host/runtime/Host.h"

namespace game {

void openWebPage(std::string_view settingName) {
    const std::string& address = setting(settingName);
    if (address.empty()) {
        lk::log("the build settings have no", settingName);
    } else {
        host::Host::current().openUrl(address);
    }
}

} // namespace game
