/*
 * Keeps one root for each app in per-app state, whose lifetime puts it on the display and takes it
 * off.
 */
#include "lumenkit/plugins/gpu/lkGpuRoot.h"

#include "host/gpu/Display.h"
#include "host/runtime/Host.h"
#include "lumenkit/core/PerApp.h"

namespace lumenkit {
namespace {

struct ShownRoot {
    ShownRoot() { host::Host::current().gpu().root().addChild(root); }
    ShownRoot(const ShownRoot&) = delete;
    ShownRoot& operator=(const ShownRoot&) = delete;
    ~ShownRoot() { root->removeFromParent(); }

    // Initialised before the constructor's body runs, so addChild() gets a finished root.
    std::shared_ptr<lkGpuRoot> root = std::make_shared<lkGpuRoot>();
};

} // namespace

lkGpuRoot& lkGpuRoot::that() { return *perApp<ShownRoot>().root; }

} // namespace lumenkit
