/*
 * Stores the clock time at which the game's loadComplete message arrives; completedAt stays empty
 * until then, which is how a caller knows to keep waiting.
 */
#pragma once

#include "bench/Measuring.h"
#include "game/messages/Menus.h"
#include "lumenkit/core/lkApp.h"

namespace bench {

/// Notes when the game has loaded.
class LoadWatch final : public lumenkit::lkObject, public lumenkit::IListener {
public:
    static void declare(lumenkit::Type<LoadWatch>& type) { type.listen(game::msg::loadComplete, &LoadWatch::note); }

    std::optional<double> completedAt;

private:
    void note() { completedAt = nowMs(); }
};

} // namespace bench
