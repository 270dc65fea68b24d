#pragma once

#include "game/gui/Layout.h"

namespace game {

/// "LOADING 42%", following the textures that are on their way.
class LoadingWidget final : public lkWidget {
public:
    static void declare(Type<LoadingWidget>& type);

    /// The look of the title's small print.
    static const lkGpuTextFormat& textFormat();

    void feedback() { start("loadFeedback"); }
    /// Releases the widget afterwards.
    void fadeOut();

private:
    void onCreate() override;
    void loadFeedback_onStart();
    void loadFeedback_onUpdate();
    void loadFeedback_onStop();
    void showProgress(double share);

    Link<lkGpuTextNode> _loadingText;
};

} // namespace game
