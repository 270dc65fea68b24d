#pragma once

#include "game/gui/game/fx/FXPool.h"
#include "lumenkit/plugins/gpu/nodes/lkGpuTextNode.h"
#include "lumenkit/render/nodes/lkShapeNode.h"

namespace game {

/// The floating score of one match.
class FXTextScoreEffect final : public FXEffect {
public:
    void play(double score);

private:
    void onCreate() override;

    Auto<lkGpuTextNode> _score{"_score"};
    /// Gives the classic container the text's bounds, by which the text is kept on the screen.
    Auto<lkShapeNode> _dummy{"_dummy"};
};

} // namespace game
