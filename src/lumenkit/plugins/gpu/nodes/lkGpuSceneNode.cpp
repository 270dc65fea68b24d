/*
 * Ties a node to an object in the host's GPU tree: position, pivot, blending and touch are written
 * straight to the content, and without content these calls do nothing. `refresh` has to follow a
 * change of the content's size, since a centred node's pivot is worked out from its bounds. The
 * lookups near the end point the base class to this tree's layers, actor containers and stage.
 */
#include "lumenkit/plugins/gpu/nodes/lkGpuSceneNode.h"

#include "host/gpu/Container.h"
#include "lumenkit/lkActor.h"
#include "lumenkit/plugins/gpu/lkGpuScene.h"

namespace lumenkit {
namespace {

template <class T>
T* contentAs(const lkSceneNode& node) {
    return dynamic_cast<T*>(node.content().get());
}

} // namespace

void lkGpuSceneNode::setPivot(double x, double y) {
    if (!content()) return;
    content()->setPivotX(x);
    content()->setPivotY(y);
}

void lkGpuSceneNode::replaceContent(std::shared_ptr<host::gpu::Object> object) {
    if (auto* holder = dynamic_cast<host::gpu::Container*>(parent())) {
        const auto& siblings = holder->children();
        // Joining at the old content's index before that one is detached keeps the drawing order:
        // with the old one at 2, the new one takes 2 and pushes it to 3.
        holder->addChildAt(object, std::find(siblings.begin(), siblings.end(), content()) - siblings.begin());
        detach();
    }
    object->setScaleX(scaleX());
    object->setScaleY(scaleY());
    setContent(std::move(object));
    refresh();
}

void lkGpuSceneNode::place() {
    if (!content()) return;
    content()->setX(x());
    content()->setY(y());
}

void lkGpuSceneNode::refresh() {
    place();
    if (!centered() || !content()) return;
    // Content of 200 by 40 gets its pivot at (100, 20), whatever its scale.
    const Rect unscaled = content()->localBounds();
    setPivot(unscaled.width / 2, unscaled.height / 2);
}

void lkGpuSceneNode::optimize() {
    if (auto* object = contentAs<host::gpu::Object>(*this)) object->setBlend(host::gpu::Blend::none);
    if (auto* container = contentAs<host::gpu::Container>(*this)) container->flatten();
}

void lkGpuSceneNode::setInputEnabled(bool enabled) {
    if (auto* object = contentAs<host::gpu::Object>(*this)) object->setTouchable(enabled);
}

void lkGpuSceneNode::addTo(host::SceneObject& container) {
    addToTree<host::gpu::Container, host::gpu::Object>(container);
}

const lkSceneNode* lkGpuSceneNode::findLayer(std::string_view name) const {
    const lkGpuScene* scene = lkGpuScene::that();
    return scene ? scene->getLayer(name) : nullptr;
}

const lkSceneNode& lkGpuSceneNode::containerOf(lkActor& actor) const { return actor.gpuTransform(); }
const host::SceneObject& lkGpuSceneNode::stageOfTree() const { return lkGpuScene::stage(); }

void lkGpuTransformNode::onCreate() { setContent(std::make_shared<host::gpu::Container>()); }

void lkGpuTransformNode::setClipRect(std::optional<Rect> rect) {
    if (auto* container = contentAs<host::gpu::Container>(*this)) container->setClipRect(rect);
}

} // namespace lumenkit
