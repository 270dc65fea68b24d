#pragma once

#include "game/gui/Popup.h"

namespace game {

namespace hook {
inline constexpr Hook<> onCallToActionComplete{"onCallToActionComplete"};
}

/// Names the level and its task, and leaves after two seconds or at a tap.
class CallToActionPopup final : public Popup {
public:
    void show();
    void tweenOut() { slideOut(); }
    void dismissClicked();

private:
    void onCreate() override;
    void onPreRelease() override;
    void layoutSheet() override;
    void onOutComplete() override { tellCreator(hook::onCallToActionComplete); }

    Link<lkGpuTextNode> _title, _tip;
    Link<lkGpuSpriteNode> _squigglyTop;
};

} // namespace game
