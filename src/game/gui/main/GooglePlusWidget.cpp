/*
 * Wraps the device's +1 button, which is made on creation and set up again with the store page's
 * address when the app is activated.
 */
#include "game/gui/main/GooglePlusWidget.h"

#include "host/runtime/Host.h"
#include "host/services/Services.h"
#include "host/services/SocialNetwork.h"
#include "lumenkit/core/lkPlatform.h"

namespace game {

bool GooglePlusWidget::isAvailable() {
    return host::Host::current().services().social().supported() && lk::platform().supports("android");
}

void GooglePlusWidget::onCreate() {
    _button = host::Host::current().services().makePlusOneButton();
    _button->init(setting("storePageUrl"));
    // The handler captures `this`, so onPreRelease cuts the connection before the widget goes.
    _activation = host::Host::current().activated.connect([this] { activateApp(); });
}

void GooglePlusWidget::activateApp() {
    host::Host::current().setKeepAwake(true);
    _button->init(setting("storePageUrl"));
}

} // namespace game
