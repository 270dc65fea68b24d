#pragma once

#include "lumenkit/core/lkApp.h"

namespace lumenkit {

/// Creates the social connector.
class lkFacebookPlugin final : public lkObject, public IPlugin {
public:
    /// Whether each step of signing in shows a toast.
    static bool& debugMode();

    bool setup(const std::string& applicationID, bool debug = false);
};

} // namespace lumenkit
