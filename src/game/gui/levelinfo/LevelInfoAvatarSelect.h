#pragma once

#include <array>

#include "game/gui/Layout.h"

namespace lumenkit {
class lkSwipeAction;
}

namespace game {

namespace msg {
/// The chosen avatar's element.
inline constexpr Message<const Xml&> levelInfoAvatarSelected{"levelInfoAvatarSelected"};
} // namespace msg

class AvatarPortrait;
class ButtonNavBase;

/// The avatar carousel: the chosen one between its neighbours. Every choice is saved at once.
class LevelInfoAvatarSelect final : public lkWidget, public IListener {
public:
    static void declare(Type<LevelInfoAvatarSelect>& type);

    /// Moves the choice that many places along the list, which wraps around.
    void step(int places) { selectAvatar(_selectedAvatarIndex + places); }

private:
    struct Slot {
        Link<AvatarPortrait> portrait;
        Link<ButtonNavBase> hitArea;
    };

    void onCreate() override;
    void onRefreshLayout() override;
    void addControls();
    void selectSavedAvatar();
    void selectAvatar(int index);

    void clicked();
    void selectedAvatarClicked();

    Auto<lkAction> _avatarSelected{"avatarSelected"};
    Link<lkGpuSpriteNode> _background;
    /// Left, middle, right.
    std::array<Slot, 3> _slots;
    Link<ButtonNavBase> _prevAvatar, _nextAvatar;
    Link<lkSwipeAction> _swipePrev, _swipeNext;
    Link<lkGpuTextNode> _avatarName;
    int _selectedAvatarIndex = 0;
};

/// For the carousel's own actions.
class LevelInfoAvatarSelectionScript final : public IScript {
public:
    void selectPrevAvatar(lkAction& action) { action.creatorAs<LevelInfoAvatarSelect>()->step(-1); }
    void selectNextAvatar(lkAction& action) { action.creatorAs<LevelInfoAvatarSelect>()->step(1); }
};

} // namespace game
