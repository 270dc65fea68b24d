/*
 * Starting up takes two steps: setup() configures the display and creates the scene, then the
 * first frame fetches the root and reports the plug-in as ready.
 */
#include "lumenkit/plugins/gpu/lkGpuPlugin.h"

#include "host/gpu/Display.h"
#include "host/runtime/Host.h"
#include "host/runtime/Stage.h"
#include "lumenkit/core/lkPlatform.h"
#include "lumenkit/plugins/gpu/lkGpuRoot.h"
#include "lumenkit/plugins/gpu/lkGpuScene.h"

namespace lumenkit {

bool lkGpuPlugin::setup(bool showStatistics) {
    host::gpu::Display& display = host::Host::current().gpu();
    const lkPlatform& platform = lk::platform();
    display.setHandlesLostContext(platform.supports("web") || platform.supports("android") ||
                                  platform.supports("desktop"));
    _firstFrame = lk::stage().frame.connect([this] {
        lkGpuRoot::that();
        onRootCreated();
    });
    display.showStatistics(showStatistics);
    create<lkGpuScene>();
    // Not ready yet: pluginReady() follows from onRootCreated().
    return false;
}

void lkGpuPlugin::onRootCreated() {
    // Without this, every later frame would report the plug-in again.
    _firstFrame.disconnect();
    lkApp::pluginReady(*this);
}

} // namespace lumenkit
