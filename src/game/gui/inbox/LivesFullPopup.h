#pragma once

#include "game/gui/Popup.h"

namespace game {

class PopupVeil;

/// Says that the gifts for which there was no room stay in the inbox.
class LivesFullPopup final : public Popup {
    void onCreate() override;
    void layoutSheet() override;
    void close() override;
    void onOutComplete() override;

    Link<PopupVeil> _veil;
    Link<lkGpuTextNode> _title;
    Link<lkGpuSpriteNode> _heart;
    Link<lkGpuTextNode> _description;
};

} // namespace game
