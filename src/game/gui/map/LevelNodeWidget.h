#pragma once

#include "game/gui/Layout.h"

namespace game {

/// A level on the map, centred on its position: its number and stars, or a lock.
class LevelNodeWidget final : public lkWidget, public IListener {
public:
    static void declare(Type<LevelNodeWidget>& type);

    LevelNodeWidget& setup(const Xml& level);
    /// Pulses for good.
    void bounce();

    const std::string& levelID() const { return _levelID; }

private:
    void onCreate() override;
    void showOpen();
    void showLocked();
    void levelNodeClicked(lkAction& action) { action.info["levelID"] = _levelID; }

    Auto<lkClickAction> _click{"levelNodeClicked"};
    Link<lkGpuAnimatedSpriteNode> _icon;
    Link<lkGpuTextNode> _label;
    Link<lkShapeNode> _levelBtn;
    std::string _levelID;
};

} // namespace game
