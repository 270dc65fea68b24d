#pragma once

#include "game/gui/Layout.h"

namespace game {

/// The shadow of a dragon that crosses the frame, back and forth.
class FlyingShadow final : public lkWidget {
public:
    void hide();
    void startFlight();
    /// The flying goes on unseen.
    void fadeOut();

private:
    void onCreate() override;
    void pickRoute();
    void finishRoute();

    Link<lkGpuSpriteNode> _shadow;
    bool _forward = true;
};

} // namespace game
