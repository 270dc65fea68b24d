#pragma once

#include "game/gui/Layout.h"
#include "lumenkit/lkScreen.h"

namespace game {

class FanPageWidget;
class GooglePlusWidget;
class IntroAnimationWidget;
class LoadingWidget;
class MainCakeLogo;
class MainScreenNavigation;

/// The title screen: the loading text, then the intro, then the menu.
class MainScreen final : public lkScreen, public IListener {
public:
    static void declare(Type<MainScreen>& type);

private:
    void onCreate() override { attachToLayer("mid"); }
    void onChangeTo() override;
    void onRefreshLayout() override;

    /// Relayed by every layout to the running states.
    static constexpr Message<> layout{"onRefreshLayout"};

    void common_onStart();
    void layoutBackdrop();

    void loadFeedback_onStart();
    void loadFeedback_onStop();
    void layoutLoading();

    void loadComplete() { start("intro"); }
    void intro_onStart();
    void intro_onStop();
    void layoutIntro();
    void placeIntroAnimation();
    void skipIntro();

    void introAnimationEnd() { start("menu"); }
    void menu_onStart();
    void layoutMenu();
    void riseIn(lkSceneNode& node);

    Link<lkGpuSpriteNode> _back;
    /// The two ends of the menu's column: header and footer, or in the cake skin two spacers.
    Link<lkWidget> _top, _bottom;

    Link<LoadingWidget> _loading;
    Link<lkGpuTextNode> _notSupported;

    Link<IntroAnimationWidget> _introAnimation;
    Link<lkGpuTextNode> _introSkip;
    Link<lkClickable> _skip;

    Link<lkWidget> _logo;
    Link<MainCakeLogo> _cakeLogo;
    Link<MainScreenNavigation> _nav;
    Link<FanPageWidget> _fanpage;
    Link<GooglePlusWidget> _plusOne;
    Link<lkGpuTextNode> _notice;
};

} // namespace game
