#pragma once

#include "lumenkit/plugins/gpu/nodes/lkGpuSceneNode.h"
#include "lumenkit/render/Layers.h"

namespace lumenkit {

class lkGpuLayerNode final : public Layer<lkGpuSceneNode> {
    void onCreate() override;
};

/// The layers of the GPU tree, which covers exactly the classic scene.
class lkGpuScene final : public LayeredScene<lkGpuLayerNode>, public IListener {
public:
    static void declare(Type<lkGpuScene>& type);

    static bool exists();
    /// Logs and answers null until the plug-in has made the scene.
    static lkGpuScene* that();
    /// The top of the GPU tree.
    static host::SceneObject& stage();

    host::SceneObject& root() const override;

private:
    void onPreCreate() override;
    void refreshScene();
};

} // namespace lumenkit
