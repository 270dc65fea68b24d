/*
 * Tracks the app's current GPU scene and keeps the GPU stage as large as the classic scene. A
 * scene registers itself before its creation goes on, and exists() and that() read that entry.
 */
#include "lumenkit/plugins/gpu/lkGpuScene.h"

#include "host/gpu/Display.h"
#include "host/runtime/Host.h"
#include "lumenkit/plugins/gpu/lkGpuRoot.h"
#include "lumenkit/render/lkScene.h"

namespace lumenkit {
namespace {

struct GpuScenes {
    Link<lkGpuScene> current;
};

} // namespace

// Compiles the members of this layer type here.
template class Layer<lkGpuSceneNode>;

// Every layer gets a container of its own.
void lkGpuLayerNode::onCreate() { setupLayer(creatorAs<lkGpuScene>(), std::make_shared<host::gpu::Container>()); }

void lkGpuScene::declare(Type<lkGpuScene>& type) { type.listen(msg::refreshScene, &lkGpuScene::refreshScene); }

bool lkGpuScene::exists() { return static_cast<bool>(perApp<GpuScenes>().current); }

lkGpuScene* lkGpuScene::that() {
    if (!exists()) lk::log("[lkGpuScene] gpu is not ready yet");
    return perApp<GpuScenes>().current.get();
}

host::SceneObject& lkGpuScene::stage() { return host::Host::current().gpu().root(); }

host::SceneObject& lkGpuScene::root() const { return lkGpuRoot::that(); }

void lkGpuScene::onPreCreate() {
    if (exists()) log("there is already a gpu scene");
    // A second scene is logged but still takes over as the current one.
    perApp<GpuScenes>().current = this;
}

void lkGpuScene::refreshScene() {
    // The size is copied, so it follows the classic scene only when "refreshScene" comes.
    host::Host::current().gpu().setStageSize(lk::scene().size());
    log("gpu stage set to:", lk::scene().width(), lk::scene().height());
}

} // namespace lumenkit
