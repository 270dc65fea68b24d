#pragma once

#include "game/gui/Popup.h"

namespace game {

/// A sheet about one powerup: a title, its icon and a line of text, with a close button.
class PowerupSheet : public Popup {
protected:
    void describe(std::string_view powerupID, std::string_view title, std::string_view description);
    void layoutSheet() override;
    lkGpuSpriteNode& icon() const { return _powerup; }
    lkGpuTextNode& title() const { return _title; }
    lkGpuTextNode& description() const { return _description; }
    /// Only the cake sheet has one.
    const Link<lkGpuSpriteNode>& iconBackground() const { return _powerupBackground; }

    static constexpr double iconScale = 1.5;

private:
    Link<lkGpuTextNode> _title, _description;
    Link<lkGpuSpriteNode> _powerupBackground, _powerup;
};

} // namespace game
