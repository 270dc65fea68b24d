#pragma once

#include "game/gui/Popup.h"

namespace game {

class AvatarPortrait;

/// The selected avatar's portrait, with its name and what it does.
class AvatarDescriptionPopup final : public Popup {
    void onCreate() override;
    void addTexts(const std::string& avatarID);
    void addPortrait(std::string_view avatarID);
    void layoutSheet() override;

    Link<lkGpuTextNode> _title, _description;
    Link<lkGpuSpriteNode> _portraitBack, _portraitFrame;
    Link<AvatarPortrait> _avatar;
};

} // namespace game
