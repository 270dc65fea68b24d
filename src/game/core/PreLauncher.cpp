/*
 * Shows a splash picture on a layer of its own, stretched to the size of the scene. The picture
 * arrives some time after onCreate asks for it, so stretch runs both on its arrival and on a scene
 * resize. The removal message releases the object two frames later.
 */
#include "game/core/PreLauncher.h"

#include "host/display/Container.h"
#include "host/display/PictureLoader.h"
#include "host/runtime/Host.h"
#include "lumenkit/render/lkScene.h"

namespace game {

void PreLauncher::declare(Type<PreLauncher>& type) {
    type.listen(msg::sceneResize, &PreLauncher::stretch);
    type.listen(msg::removePreLauncher, &PreLauncher::removePreLauncher);
}

void PreLauncher::onCreate() {
    // The set-up has not chosen the skin yet.
    const bool cake = setting("skin") == Globals::SKIN_CAKE;
    host::Host& host = host::Host::current();
    _bmp = std::make_shared<host::PictureLoader>();
    _bmp->setSmoothing(true);
    // Connected before load is called, so the signal cannot be missed.
    _loaded = _bmp->loaded.connect([this] { stretch(); });
    _bmp->load(host.loader(), host.workers(), cake ? "textures/cake/splash-sd.png" : "textures/png/splash-sd.png");

    lkLayerNode& layer = lk::scene().addLayer("PRELAUNCH_LAYER", LAYER_WEIGHT);
    static_cast<host::Container&>(*layer.content()).addChild(_bmp);
}

void PreLauncher::stretch() {
    // A resize can come before the picture is in, when there is nothing to size yet.
    if (!_bmp->bitmap()) return;
    _bmp->setWidth(lk::scene().width());
    _bmp->setHeight(lk::scene().height());
}

// By then the title screen has been drawn.
void PreLauncher::removePreLauncher() { delayF(2, &PreLauncher::release); }

void PreLauncher::onRelease() {
    _bmp->removeFromParent();
    _bmp->unload();
}

} // namespace game
