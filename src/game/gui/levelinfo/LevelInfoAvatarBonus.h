#pragma once

#include "game/gui/Layout.h"

namespace game {

/// One line on what the chosen avatar is good at.
class LevelInfoAvatarBonus final : public lkWidget, public IListener {
public:
    static void declare(Type<LevelInfoAvatarBonus>& type);

private:
    void onCreate() override;
    void onRefreshLayout() override;
    void levelInfoAvatarSelected(const Xml& avatar);

    Link<lkGpuTextNode> _bonus;
};

} // namespace game
