#pragma once

#include <map>

#include "game/gui/Layout.h"

namespace lumenkit {
class lkAnimatedSpriteNode;
}

namespace game {

/// Shows a vector clip in the GPU tree: each new frame is drawn into a bitmap and uploaded.
class ClipRenderer : public lkWidget {
protected:
    lkAnimatedSpriteNode& clip() const { return *_clip; }

private:
    Link<lkAnimatedSpriteNode> _clip;
};

} // namespace game
