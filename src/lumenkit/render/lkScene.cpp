/*
 * Measures the stage and places the layers of a scene on it. A stage resize or a change of global
 * scale or offset ends in the `refreshLayerTransform` message, on which each layer has
 * `placeLayer` work out its position and scale again from the scene's current values.
 */
#include "lumenkit/render/lkScene.h"

#include "host/runtime/Host.h"
#include "host/runtime/Stage.h"
#include "lumenkit/core/lkApp.h"

namespace lumenkit {

// The global scale multiplies the layer's scale but not its position. In a scene 800 wide with a
// global offset of 10, a centered layer at x 5 lands at 5 + 10 + 400 = 415.
void detail::placeLayer(const lkSceneNode& layer) {
    if (!layer.content()) return;
    const lkScene& scene = lk::scene();
    host::SceneObject& content = *layer.content();
    content.setX(layer.x() + scene.globalOffsetX() + (layer.centered() ? scene.width() / 2 : 0));
    content.setY(layer.y() + scene.globalOffsetY() + (layer.centered() ? scene.height() / 2 : 0));
    content.setScaleX(layer.scaleX() * scene.globalScaleX());
    content.setScaleY(layer.scaleY() * scene.globalScaleY());
}

template class Layer<lkSceneNode>;

void lkLayerNode::onCreate() { setupLayer(creatorAs<lkScene>(), std::make_shared<host::Container>()); }

void lkScene::onCreate() {
    _size = lk::stage().size();
    _resized = lk::stage().resize.connect([this] { onResize(); });
}

void lkScene::onResize() {
    const Size stage = lk::stage().size();
    log("Resolution Changed", stage.width, stage.height);
    // Must precede the messages, since centered layers read the scene's size while they are
    // placed.
    if (!resolutionLocked) _size = stage;
    shout(msg::refreshScene);
    shout(msg::refreshLayerTransform);
    shout(msg::sceneResize);
}

// Follows the real stage even when `resolutionLocked` holds `size` back. A square stage counts as
// landscape.
std::string_view lkScene::orientation() const {
    return lk::stage().size().width < lk::stage().size().height ? "portrait" : "landscape";
}

int lkScene::dpi() const {
    // 0 stands for not yet known, so a value given to `setDpi` is kept and the platform is not
    // asked.
    if (_dpi == 0) _dpi = static_cast<int>(host::Host::current().device().dpi);
    return _dpi;
}
double lkScene::screenWidth() const { return host::Host::current().device().screen.width / dpi(); }
double lkScene::screenHeight() const { return host::Host::current().device().screen.height / dpi(); }
double lkScene::usableScreenWidth() const { return lk::stage().size().width / dpi(); }
double lkScene::usableScreenHeight() const { return lk::stage().size().height / dpi(); }

void lkScene::setForLayers(Point& field, Point value) {
    field = value;
    shout(msg::refreshLayerTransform);
}

host::SceneObject& lkScene::root() const { return lk::app().root(); }

void lkScene::logStats() const {
    const std::string rule(36, '-');
    lk::log(rule);
    lk::log("dpi:", dpi());
    lk::log("screen width:", screenWidth());
    lk::log("screen height:", screenHeight());
    lk::log("usable screen width:", usableScreenWidth());
    lk::log("usable screen height:", usableScreenHeight());
    lk::log("screen resolution:", host::Host::current().device().screen.width,
            host::Host::current().device().screen.height);
    lk::log("stage resolution:", lk::stage().size().width, lk::stage().size().height);
    lk::log("screen size:", screenSize());
    lk::log("usable screen size:", usableScreenSize());
    lk::log(rule);
}

} // namespace lumenkit
