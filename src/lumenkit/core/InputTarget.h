#pragma once

#include <memory>

#include "lumenkit/core/Link.h"

namespace host {
class DisplayObject;
}

namespace lumenkit {

class lkSceneNode;

/// The display object that an input adapter listens on: a classic node's content, the stage, or any other.
class InputTarget {
public:
    InputTarget() = default;
    InputTarget(host::DisplayObject& object);
    /// Throws when the node has no content yet, or is not of the classic tree.
    InputTarget(const lkSceneNode& node);
    template <class Node>
    InputTarget(const Link<Node>& node) : InputTarget(*node) {}

    host::DisplayObject* get() const { return _object; }

private:
    host::DisplayObject* _object = nullptr;
    /// Empty for the stage, which outlives the app.
    std::shared_ptr<const void> _keepAlive;
};

} // namespace lumenkit
