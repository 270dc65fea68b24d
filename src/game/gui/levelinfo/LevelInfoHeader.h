#pragma once

#include "game/gui/Layout.h"

namespace game {

/// The strip on top of the screens before and after a level, with the level's number.
class LevelHeader : public lkWidget {
public:
    /// The title becomes "Level " and the id.
    void setup(std::string_view levelID);

protected:
    void onCreate() override;
    void onRefreshLayout() override;

private:
    Link<lkGpuTextNode> _levelTitle;
};

/// The level info screen's header.
class LevelInfoHeader final : public LevelHeader {};

} // namespace game
