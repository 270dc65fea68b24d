#pragma once

#include "game/Game.h"
#include "lumenkit/lkWidget.h"

namespace lumenkit {
struct lkGpuTextFormat;
}

namespace game {

class TutorialSpeechBubble final : public lkWidget, public IListener {
public:
    /// The sub-text is a smaller line at the bottom.
    void setup(std::string_view text, const Rect& bounds, std::string_view subText = {});
};

/// The tutorials' lettering, for the skin.
lkGpuTextFormat tutorialTextFormat();
/// A rounded panel the size of the widget's frame.
void addPanel(lkWidget& widget, std::uint32_t color);

} // namespace game
