#pragma once

#include "lumenkit/core/lkApp.h"
#include "lumenkit/core/lkPlatform.h"

namespace lumenkit {

namespace msg {
inline constexpr Message<> deviceNetworkStatusChanged{"deviceNetworkStatusChanged"};
}

/// The global "netstat", without which the platform counts as offline.
class lkNetworkStatus final : public lkObject, public IPlugin, public INetworkStatus {
public:
    bool setup();

    bool online() const override;
    bool wifi() const;

private:
    void onRelease() override { _changes.disconnect(); }
    void onChange();

    host::Connection _changes;
};

} // namespace lumenkit
