#pragma once

#include "game/Game.h"
#include "lumenkit/plugins/gpu/nodes/lkGpuSpriteNode.h"
#include "lumenkit/plugins/gpu/nodes/lkGpuTextNode.h"

namespace game {

/// The tab with the moves left, which slides out from behind the board.
class GameMoves final : public lkWidget, public IListener {
public:
    static void declare(Type<GameMoves>& type);

    /// On the stage; kept until the next layout.
    Point getMidPoint();

private:
    void onCreate() override;
    void onRefreshLayout() override;
    void showTurnCounter() { start("showing"); }
    void hideTurnCounter() { stop("showing"); }
    void showing_onStart();
    void showing_onStop();

    Auto<lkGpuTransformNode> _t{"_t"};
    Auto<lkGpuSpriteNode> _back{"_back"};
    Auto<lkGpuTextNode> _moves{"_moves"};
    double _hiddenY = 0;
    std::optional<Point> _midPoint;
};

} // namespace game
