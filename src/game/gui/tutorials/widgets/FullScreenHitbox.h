#pragma once

#include "game/Game.h"
#include "lumenkit/lkWidget.h"

namespace game {

namespace hook {
/// Something that held the player up has gone: a tap catcher, or a tutorial's popup.
inline constexpr Hook<> bubbleDismissed{"bubbleDismissed"};
} // namespace hook

/// Catches one tap anywhere on its creator's frame, and tells the creator `bubbleDismissed`.
class FullScreenHitbox final : public lkWidget {
public:
    static void declare(Type<FullScreenHitbox>& type);

    /// For use while the default permission is off.
    void allow() { _click->allow(); }

private:
    void onCreate() override;
    void tutThingClicked();

    Auto<lkClickAction> _click{"tutThingClicked"};
};

} // namespace game
