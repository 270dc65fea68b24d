/*
 * Starts the app: the framework learns which user class to make, setup creates the two preparing
 * objects, and launch creates the `Launcher`.
 */
#include "game/bmehd_android.h"

#include "game/User.h"
#include "game/core/Launcher.h"
#include "game/core/PreLauncher.h"
#include "game/core/SetupEmberHoard.h"

namespace game {

Class bmehd_android::userClass() const { return Class::of<User>(); }

void bmehd_android::onSetup() {
    lk::create<PreLauncher>();
    lk::create<SetupEmberHoard>();
}

void bmehd_android::onLaunch() { lk::create<Launcher>(); }

std::unique_ptr<lkApp> launch() {
    auto app = std::make_unique<bmehd_android>();
    // The caller receives an app already started.
    app->start();
    return app;
}

} // namespace game
