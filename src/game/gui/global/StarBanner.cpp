/*
 * Starts with the empty banner and, once setup() has read the level's stars, steps through one
 * picture per star by delayed calls, each with a sound.
 */
#include "game/gui/global/StarBanner.h"

#include "game/User.h"
#include "lumenkit/plugins/gpu/nodes/lkGpuAnimatedSpriteNode.h"
#include "lumenkit/plugins/gpu/nodes/lkGpuSpriteNode.h"

namespace game {

namespace {

/// By the number of stars shown.
constexpr std::string_view banners[] = {"bannerEmpty", "banner1Star", "banner2Star",
                                        "banner3Star", "banner4Star", "banner5Star"};

} // namespace

void StarBanner::onCreate() {
    const Size ribbon = isCakeSkin() ? addPicture(*this, "bannerClean").size() : Size{};
    _banner = create<lkGpuAnimatedSpriteNode>();
    for (std::string_view prefix : banners) _banner->withAnimation(prefix);
    _banner->gotoAndStop(banners[0]).attach();
    frame().setSize(isCakeSkin() ? Size{ribbon.width, 0.7 * ribbon.height} : _banner->size());
}

void StarBanner::setup(std::string_view levelID) {
    _stars = user().getLevelStars(levelID);
    // Three stars appear after 0.25, 0.45 and 0.65 seconds. With none the empty banner stays.
    if (_stars > 0) delayS(0.25, &StarBanner::animateStar, 1);
}

void StarBanner::animateStar(int star) {
    playEffect("matchesBreak1", 0.5);
    // The star count indexes the table directly, so a level may have at most five.
    _banner->gotoAndStop(banners[star]);
    if (star < _stars) delayS(0.2, &StarBanner::animateStar, star + 1);
}

} // namespace game
