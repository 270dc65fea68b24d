#pragma once

#include <memory>

#include "host/services/Services.h"

namespace host {

class Host;

/// The services of a computer: offline, or speaking to `hoard-services`.
std::unique_ptr<Services> makeStandIns(Host& host);

} // namespace host
