#pragma once

#include "lumenkit/core/lkApp.h"

namespace lumenkit {

/// Analytics. On Android a session lasts while the app is active; iOS looks after its sessions itself.
class lkFlurryPlugin final : public lkObject, public IPlugin {
public:
    static void declare(Type<lkFlurryPlugin>& type);

    bool setup(const std::string& apiKey);

private:
    void unlock() { _locked = false; }
    void activateApp();
    void endSession();
    void logEvent(std::string_view id, const Record& data);

    std::string _id;
    /// Keeps the activation at start-up from starting a second session.
    bool _locked = true;
};

} // namespace lumenkit
