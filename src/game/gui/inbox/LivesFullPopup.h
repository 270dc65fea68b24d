#pragma once

#include "game/gui/Popup.h"

namespace game {

/// Says that the gifts for which there was no room stay in the inbox.
class LivesFullPopup final : public Popup {
    void onCreate() override;
    void layoutSheet() override;
    void close() override;
    void onOutComplete() override;

    Link<lkGpuTextNode> _title;
    Link<lkGpuSpriteNode> _heart;
    Link<lkGpuTextNode> _description;
};

} // namespace game
