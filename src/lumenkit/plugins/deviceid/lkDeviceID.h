#pragma once

#include "lumenkit/core/lkApp.h"

namespace lumenkit {

/// The device's identifiers, either of which may be empty. The global "deviceID".
class lkDeviceID final : public lkObject, public IPlugin {
public:
    bool setup();

    std::string advertiserID() const;
    std::string vendorID() const;
};

} // namespace lumenkit
