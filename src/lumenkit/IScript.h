#pragma once

#include "lumenkit/lkObject.h"

namespace lumenkit {

/// A stateless rule, run with `run` or `call`. It creates nothing, delays included: it acts through the objects it is
/// given and through the bus.
class IScript : public lkObject, public ISingleton {};

/// A script that, pushed onto an action, answers with its action method of that action's name.
class IUserScript : public IScript {};

} // namespace lumenkit
