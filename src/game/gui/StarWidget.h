#pragma once

#include "game/gui/Layout.h"

namespace game {

/// One star mark of the score bar.
class StarWidget final : public lkWidget, public IListener {
public:
    bool achieved() const { return _achieved; }
    /// The star pops when it is newly achieved.
    void setAchieved(bool achieved);
    /// On top of what its owner shows so far.
    StarWidget& attach();

private:
    void onCreate() override;

    Link<lkGpuAnimatedSpriteNode> _icon;
    bool _achieved = true;
};

} // namespace game
