#pragma once

#include "game/Game.h"

namespace game {

/// The commands of the inbox's footer.
class InboxClickHandler final : public IScript {
public:
    void onCheckAllClicked();
    /// Answers the checked asks, and accepts as many of the checked gifts as there is room for.
    void onSendClicked();
};

} // namespace game
