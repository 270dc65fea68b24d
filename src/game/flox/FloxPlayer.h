#pragma once

#include "game/Namespace.h"
#include "lumenkit/plugins/flox/lkFloxPlayerBase.h"

namespace game {

/// The game's player record. When another device uploaded first, the cloud's version gets this one's gains.
class FloxPlayer final : public lkFloxPlayerBase {
public:
    void onConflict(host::CloudPlayer& cloudVersion) override;
};

/// Carries gains from one record to another, never lowering or removing anything there.
struct FloxPlayerUtils {
    /// Replaces the stash, of which there is one.
    static void stash(const lkFloxPlayerBase& record);
    /// Queues an upload of the record if it gained anything from the stash.
    static void merge(lkFloxPlayerBase& record);
};

} // namespace game
