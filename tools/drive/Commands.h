#pragma once

#include <string_view>

#include "drive/Session.h"

namespace drive {

/// Carries out one line of `hoard-drive`, and answers {"ok":true}, {"error":"why"} or the state.
host::Record runCommand(Session& session, std::string_view line);

} // namespace drive
