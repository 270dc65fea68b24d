#pragma once

#include "host/runtime/Host.h"
#include "host/services/Services.h"

namespace lumenkit {

/// The outside services that the plug-ins wrap.
inline host::Services& hostServices() { return host::Host::current().services(); }

} // namespace lumenkit
