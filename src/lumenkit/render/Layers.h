#pragma once

#include <algorithm>

#include "lumenkit/render/nodes/lkSceneNode.h"

namespace lumenkit {

namespace detail {
/// Applies the classic scene's global offset and scale to a layer of either tree.
void placeLayer(const lkSceneNode& layer);
} // namespace detail

/// What a layer is in both display trees. It takes no input until `enableInput` is called.
template <class Node>
class Layer : public Node, public IListener {
public:
    static void declare(Type<Layer>& type) { type.listen(msg::refreshLayerTransform, &Layer::refresh); }

    void refresh() override { place(); }

    /// Layers of higher weight are drawn on top.
    double weight = 0;

protected:
    void setupLayer(bool createdByScene, std::shared_ptr<host::SceneObject> container) {
        if (!createdByScene) this->log("only scenes should create layers");
        this->setContent(std::move(container));
        this->disableInput();
        refresh();
    }

    void place() override { detail::placeLayer(*this); }
};

/// The named layers of a scene, ordered by weight; of two that weigh the same, the later is on top.
template <class LayerNode>
class LayeredScene : public lkObject {
public:
    /// Null when there is none of that name.
    LayerNode* getLayer(std::string_view name) const {
        const auto layer =
            std::ranges::find_if(_layers, [&](const auto& link) { return link && link->name() == name; });
        return layer != _layers.end() ? layer->get() : nullptr;
    }

    /// A layer that exists already keeps its weight.
    LayerNode& addLayer(std::string_view name, double weight = 0) {
        if (LayerNode* existing = getLayer(name)) return *existing;
        LayerNode& layer = _layers.emplace_back(create<LayerNode>());
        layer.setName(name);
        layer.weight = weight;
        sortLayers();
        return layer;
    }

    void removeLayer(std::string_view name) { Link<LayerNode>(getLayer(name)).release(); }

    void sortLayers() {
        std::erase(_layers, Link<LayerNode>());
        std::ranges::stable_sort(_layers, {}, [](const auto& layer) { return layer->weight; });
        for (const auto& layer : _layers) layer->attach(root());
    }

    /// The container that holds the layers.
    virtual host::SceneObject& root() const = 0;

private:
    std::vector<Link<LayerNode>> _layers;
};

} // namespace lumenkit
