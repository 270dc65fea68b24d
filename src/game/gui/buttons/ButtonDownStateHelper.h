#pragma once

#include "game/gui/Layout.h"

namespace game {

/// The press feedback of a button made of loose nodes.
class ButtonDownStateHelper final : public lkObject {
public:
    static void declare(Type<ButtonDownStateHelper>& type);

    ButtonDownStateHelper& setup(const lkSceneNode& hitbox, lkGpuAnimatedSpriteNode& art, lkClickAction& action,
                                 std::string_view up = "up", std::string_view down = "down");
    /// The empty key silences it.
    void setupSound(std::string_view key) { _clickSound = key; }

private:
    void onMouseDown();
    void onMouseUp();

    Link<lkGpuAnimatedSpriteNode> _back;
    Link<lkClickAction> _clickAction;
    std::string _up, _down;
    std::string _clickSound = "buttonClick";
};

} // namespace game
