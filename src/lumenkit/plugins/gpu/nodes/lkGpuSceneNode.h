#pragma once

#include "lumenkit/render/nodes/lkSceneNode.h"

namespace host::gpu {
class Object;
}

namespace lumenkit {

/// The base of every node of the GPU tree. Centring moves the pivot, so a centred node scales and turns about its
/// middle.
class lkGpuSceneNode : public lkSceneNode {
public:
    /// The point of the content, in its unscaled units, that sits at the node's position.
    double pivotX() const { return content() ? content()->pivotX() : 0; }
    double pivotY() const { return content() ? content()->pivotY() : 0; }
    void setPivotX(double x) { setPivot(x, pivotY()); }
    void setPivotY(double y) { setPivot(pivotX(), y); }
    void setPivot(double x, double y);

    void refresh() override;
    /// For opaque content that no longer changes: draws it without blending, a container as one recording.
    virtual void optimize();

protected:
    /// The new content takes the node's position and scale, and the old one's place in the tree.
    void replaceContent(std::shared_ptr<host::gpu::Object> object);

    void place() override;
    void setInputEnabled(bool enabled) override;

    void addTo(host::SceneObject& container) override;
    const lkSceneNode* findLayer(std::string_view name) const override;
    const lkSceneNode& containerOf(lkActor& actor) const override;
    const host::SceneObject& stageOfTree() const override;
};

/// An empty container of the GPU tree.
class lkGpuTransformNode final : public Chained<lkGpuTransformNode, lkGpuSceneNode> {
public:
    /// Only what lies within the rectangle, in the container's own units, is drawn.
    void setClipRect(std::optional<Rect> rect);

private:
    void onCreate() override;
};

} // namespace lumenkit
