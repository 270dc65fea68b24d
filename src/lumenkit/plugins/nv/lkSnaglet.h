/*
 * Wraps `Snaglet` as a plugin whose `setup` creates one and leaves address and store name to their
 * defaults.
 */
#pragma once

#include "lumenkit/core/lkApp.h"
#include "lumenkit/plugins/nv/Snaglet.h"

namespace lumenkit {

/// Creates the event reporter.
class lkSnaglet final : public lkObject, public IPlugin {
public:
    bool setup(const std::string& applicationKey) {
        create<Snaglet>().setup(applicationKey);
        return true;
    }
};

} // namespace lumenkit
