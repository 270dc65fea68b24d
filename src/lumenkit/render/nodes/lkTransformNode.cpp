/*
 * Creates its container in `onCreate`, so the node needs no setup call.
 */
#include "lumenkit/render/nodes/lkTransformNode.h"

#include "host/display/Container.h"

namespace lumenkit {

void lkTransformNode::onCreate() { setContent(std::make_shared<host::Container>()); }

} // namespace lumenkit
