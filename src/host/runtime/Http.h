#pragma once

#include <stop_token>

#include "host/runtime/Loader.h"

namespace host {

/// Carries out one web request on the calling thread, giving up soon after a stop is requested.
Response fetchHttp(const Request& request, const std::stop_token& stop);

} // namespace host
