#pragma once

#include "host/runtime/Xml.h"
#include "lumenkit/core/Messages.h"

namespace lumenkit::hook {}

// The game speaks the framework's language: `msg::x` and `hook::x` find the names of both.
namespace game {

using namespace lumenkit;
using host::Xml;

namespace msg {
using namespace lumenkit::msg;
}
namespace hook {
using namespace lumenkit::hook;
}

} // namespace game
