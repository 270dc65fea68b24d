/*
 * Declares the plug-in that ties the game's own player type to the cloud backend. The type travels
 * as a plain function pointer, so the code behind `setup` needs no template.
 */
#pragma once

#include "lumenkit/core/lkApp.h"
#include "lumenkit/plugins/flox/Messages.h"
#include "lumenkit/plugins/flox/lkFloxPlayerBase.h"

namespace lumenkit {

/// Starts the cloud backend and its session, and feeds the backend's logs.
class lkFloxPlugin final : public lkObject, public IPlugin {
public:
    using PlayerClass = std::unique_ptr<lkFloxPlayerBase> (*)();

    static void declare(Type<lkFloxPlugin>& type);

    /// For `setup`: `lkFloxPlugin::playerClass<MyPlayer>`.
    template <std::derived_from<lkFloxPlayerBase> Player>
    static std::unique_ptr<lkFloxPlayerBase> playerClass() {
        // Each call makes a new, default-constructed record, so `Player` needs a default
        // constructor.
        return std::make_unique<Player>();
    }

    bool setup(const std::string& gameID, const std::string& gameKey, PlayerClass player);

private:
    void logEvent(std::string_view id, const Record& data);
    void logErrorEvent(std::string_view error, std::string_view message);
    void supportRequest();
    void frameRateIssue();
};

} // namespace lumenkit
