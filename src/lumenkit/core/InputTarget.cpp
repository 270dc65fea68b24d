/*
 * Resolves what an input adapter listens on to a host display object, going through a node's
 * content when a node is given.
 */
#include "lumenkit/core/InputTarget.h"

#include "host/display/DisplayObject.h"
#include "lumenkit/render/nodes/lkSceneNode.h"

namespace lumenkit {
namespace {

host::DisplayObject& classicContent(const lkSceneNode& node) {
    auto* content = dynamic_cast<host::DisplayObject*>(node.content().get());
    if (!content) throw std::logic_error(node.className() + " has no classic content to listen on");
    return *content;
}

} // namespace

// `lock()` gives null for an object that no shared_ptr owns; the target then holds just the raw
// pointer.
InputTarget::InputTarget(host::DisplayObject& object) : _object(&object), _keepAlive(object.weak_from_this().lock()) {}

InputTarget::InputTarget(const lkSceneNode& node) : InputTarget(classicContent(node)) {}

} // namespace lumenkit
