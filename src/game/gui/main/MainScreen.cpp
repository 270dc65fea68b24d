/*
 * Runs the title screen as a set of states. "common" starts first and keeps the backdrop, header
 * and footer; "loadFeedback", "intro" and "menu" share a second group, so that starting one ends
 * the one before. onRefreshLayout passes `layout` on to the running states, which place their own
 * widgets. Some widgets outlive the state that made them: the cake's logo is made while loading
 * and shown in the menu, and the dragon's intro stays behind the menu.
 */
#include "game/gui/main/MainScreen.h"

#include "game/core/Skin.h"
#include "game/gui/ScreenLayout.h"
#include "game/gui/global/Chrome.h"
#include "game/gui/main/FanPageWidget.h"
#include "game/gui/main/GooglePlusWidget.h"
#include "game/gui/main/IntroAnimationWidget.h"
#include "game/gui/main/LoadingWidget.h"
#include "game/gui/main/MainLogos.h"
#include "game/gui/main/MainScreenNavigation.h"
#include "host/runtime/Stage.h"
#include "lumenkit/core/lkPlatform.h"
#include "lumenkit/plugins/gpu/nodes/lkGpuSpriteNode.h"
#include "lumenkit/plugins/gpu/nodes/lkGpuTextNode.h"
#include "lumenkit/render/lkScene.h"

namespace game {

namespace {

/// In seconds from the start of the menu.
struct MenuTiming {
    double riseDelay, rise, playAllowed;
};

// In the cake skin play is allowed at 3 s, while the rise still runs from 2.7 to 3.1 s; in the
// dragon's both come at 0.5 s.
const MenuTiming& timing() {
    static constexpr MenuTiming cake{2.7, 0.4, 3};
    static constexpr MenuTiming dragon{0.5, 0.5, 0.5};
    return isCakeSkin() ? cake : dragon;
}

constexpr Size dragonIntroSize{640, 960};

/// The cake's intro is drawn at one texel to the pixel, and scaled down to the screen's units.
double cakeIntroPixels() { return 0.75 * lk::scene().width(); }

} // namespace

void MainScreen::declare(Type<MainScreen>& type) {
    type.listen(msg::loadComplete, &MainScreen::loadComplete);
    type.listen(msg::introAnimationEnd, &MainScreen::introAnimationEnd);
    type.listen(msg::leavingMainScreen, &MainScreen::release);
    type.on(hook::onClick, &MainScreen::skipIntro);
    type.state("common").group("default").onStart(&MainScreen::common_onStart).on(layout, &MainScreen::layoutBackdrop);
    type.state("loadFeedback")
        .group("other_states")
        .onStart(&MainScreen::loadFeedback_onStart)
        .onStop(&MainScreen::loadFeedback_onStop)
        .on(layout, &MainScreen::layoutLoading);
    type.state("intro")
        .group("other_states")
        .onStart(&MainScreen::intro_onStart)
        .onStop(&MainScreen::intro_onStop)
        .on(layout, &MainScreen::layoutIntro);
    type.state("menu").group("other_states").onStart(&MainScreen::menu_onStart).on(layout, &MainScreen::layoutMenu);
}

void MainScreen::onChangeTo() {
    scaleToWidth();
    start("common");
    if (lk::platform().notSupported()) {
        _notSupported = addText(*this, {600, 240}, "Sorry!\nDevice Not Supported\nSee App Description In Store",
                                LoadingWidget::textFormat());
    } else {
        start("loadFeedback");
    }
}

void MainScreen::onRefreshLayout() {
    scaleToWidth();
    if (_notSupported) centerIn(_notSupported, frame());
    relay(layout);
}

void MainScreen::common_onStart() {
    if (isCakeSkin()) {
        _back = addPicture(*this, "wallpaperGradient");
        _top = addSpacer(*this, {0, 64});
        _bottom = addSpacer(*this, {0, 100});
        _top->layoutScaleWeight = _bottom->layoutScaleWeight = 2;
    } else {
        _back = addPicture(*this, "wallpaper_middle");
        _top = create<HeaderWidget>();
        _bottom = create<FooterWidget>();
    }
    _top->layoutPadScale = 0;
}

void MainScreen::layoutBackdrop() {
    if (isCakeSkin()) return _back->setSize(frame().size());
    // Only the dragon's header and footer get their places here, as placeIntroAnimation reads the
    // footer's before the menu has stacked anything. The cake's spacers wait for layoutMenu.
    centerAcross(_top, frame(), 0);
    centerAcross(_bottom, frame(), frame().height() - heightOf(_bottom));
    fillBetween(_back, _top, _bottom);
}

void MainScreen::loadFeedback_onStart() {
    _loading = create<LoadingWidget>();
    if (isCakeSkin()) {
        // Made this early so that the clouds have spread out by the time it shows.
        _logo = *(_cakeLogo = create<MainCakeLogo>());
        setShown(_logo, false);
        // The size must be the one that intro_onStart gives to `setup`, or the picture painted
        // ahead would not be the one shown.
        CakeIntroAnimationWidget::prepare(cakeIntroPixels(), cakeIntroPixels());
    } else {
        DragonIntroAnimationWidget::prepare(dragonIntroSize.width, dragonIntroSize.height);
    }
    _loading->feedback();
}

void MainScreen::loadFeedback_onStop() {
    if (_loading) _loading->fadeOut();
}

void MainScreen::layoutLoading() {
    if (_loading) centerAcross(_loading, frame(), frame().height() / 2);
}

void MainScreen::intro_onStart() {
    // A click anywhere on the stage counts. `_skip` holds it for this state alone, since skipIntro
    // needs the animation made below.
    _skip = mouse(lk::stage()).click();
    if (isCakeSkin()) {
        constexpr double shown = 480;
        const double pixels = cakeIntroPixels();
        logWarning("On screen size:", pixels, "target size:", shown);
        _introAnimation = create<CakeIntroAnimationWidget>().setup(pixels, pixels);
        // Brings the clip back to 480 units: a scene 1280 wide gives 960 pixels and a scale of
        // 0.5.
        _introAnimation->setTransformScale(shown / pixels);
    } else {
        _introAnimation = create<DragonIntroAnimationWidget>().setup(dragonIntroSize.width, dragonIntroSize.height);
    }
    _introSkip = addText(*this, {400, 80}, copy("skip_intro"), LoadingWidget::textFormat()).withSize(32);
    refreshLayout();
    shout(msg::playIntroMusic);
    _introAnimation->playIntroAfter(550);
}

void MainScreen::intro_onStop() {
    _introSkip.release();
    _skip.release();
}

void MainScreen::layoutIntro() {
    placeIntroAnimation();
    const double gap = isCakeSkin() ? Skin::TINY_PAD() : Skin::DRAGON_TINY_PAD();
    if (_introSkip) centerAcross(_introSkip, frame(), bottomOf(_introAnimation) + gap);
}

void MainScreen::placeIntroAnimation() {
    // The cake's intro releases itself, so by the time of the menu there may be none left.
    if (!_introAnimation) return;
    if (isCakeSkin()) {
        centerIn(_introAnimation, frame());
    } else {
        // The bottom edge rests on the footer, and what does not fit goes over the top: with the
        // footer at 870 and an intro 960 high, y is -90.
        centerAcross(_introAnimation, frame(), _bottom->transformY() - heightOf(_introAnimation));
    }
}

void MainScreen::skipIntro() {
    _introAnimation->skip();
    // Started directly, without waiting for "introAnimationEnd", which `skip` may just have
    // cancelled.
    start("menu");
}

void MainScreen::menu_onStart() {
    if (_cakeLogo) {
        setShown(_logo, true);
    } else {
        _logo = create<MainDragonLogo>();
    }
    _fanpage = create<FanPageWidget>();
    _nav = create<MainScreenNavigation>();
    if (GooglePlusWidget::isAvailable()) _plusOne = create<GooglePlusWidget>();
    const std::string& notice = setting("legalNotice");
    _notice = isCakeSkin() ? addText(*this, {300, 50}, notice, Skin::SETTINGS_TEXT_FORMAT)
                           : addText(*this, {350, 50}, notice, Skin::DRAGON_MAP_STARCOUNT).withSize(24);
    _nav->start("notauthed");
    _nav->relay(MainScreenNavigation::disallow);
    _nav->relay(MainScreenNavigation::hide);
    _nav->relay(MainScreenNavigation::show);
    _logo->layoutScaleWeight = _nav->layoutScaleWeight = 1;
    // Has to come before riseIn and the two "tweenIn" calls, which take the present positions as
    // the end of their movement.
    refreshLayout();

    // The navigation was sent `disallow` above; `clear` follows only after playAllowed.
    delayS(timing().playAllowed, [this] { _nav->relay(MainScreenNavigation::clear); });
    riseIn(_nav->gpuTransform());
    if (_cakeLogo) riseIn(_notice);
    _logo->start("tweenIn");
    _fanpage->tweenIn();
}

void MainScreen::riseIn(lkSceneNode& node) {
    tween(node, timing().rise)
        .from(prop::alpha, 0)
        .from(prop::y, node.y() + 32)
        .ease(Ease::quadIn)
        .delay(timing().riseDelay);
}

void MainScreen::layoutMenu() {
    // The dragon's last frame stays under the menu, and must keep to the footer when the stage changes.
    placeIntroAnimation();
    const double width = frame().width(), height = frame().height();
    stackDown(*this, {0, 0, width, height}, {_top, _logo, _nav, _bottom}, isCakeSkin() ? 0 : minimumPad(frame(), 20));

    const Size sign = _fanpage->frame().size();
    if (isCakeSkin()) {
        centerAcross(_notice, frame(), height - _notice->height());
        // Part of the sign hangs over the corner: one of 100 by 100 on a page of 640 by 960 goes
        // to (560, 900), with 20 beyond the right edge and 40 below the bottom.
        _fanpage->setTransformPosition(width - 0.8 * sign.width, height - 0.6 * sign.height);
        if (_plusOne) _plusOne->moveTo({40, 40});
    } else {
        const double footer = heightOf(_bottom);
        // A factor of 0.5 would centre the notice in the footer; 0.45 puts it a little lower. With
        // a footer of 100 and a notice of 40 on a page 960 high, y is 897 instead of 890.
        centerAcross(_notice, frame(), height - 0.45 * (footer + _notice->height()));
        // The widget stands at the page's bottom left, and standAbove counts from there: moving
        // the sign up by the footer's height rests its bottom edge on the footer.
        _fanpage->setTransformPosition(0, height - sign.height);
        _fanpage->standAbove(width, footer);
        if (_plusOne) _plusOne->moveTo({40, lk::scene().height() - footer - 150});
    }
}

} // namespace game
