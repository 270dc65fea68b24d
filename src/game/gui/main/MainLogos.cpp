/*
 * Gives the title its logo in either skin. The dragon's is a single picture; the cake's joins
 * clouds, airship and name and moves them in "tweenIn". Those tweens share one timeline and end at
 * the positions that the nodes have when the state starts, so the layout must be done by then.
 */
#include "game/gui/main/MainLogos.h"

#include "game/gui/main/MainCakeClouds.h"
#include "lumenkit/lkScreen.h"
#include "lumenkit/plugins/gpu/nodes/lkGpuAnimatedSpriteNode.h"
#include "lumenkit/plugins/gpu/nodes/lkGpuSpriteNode.h"

namespace game {

namespace {

constexpr double arrivalSeconds = 3.7;
/// From where the airship starts to where it stays; the clouds come the opposite way.
constexpr Point flight{400, -300};

} // namespace

void MainDragonLogo::onCreate() { frame().setSize(addPicture(*this, "logo").smooth().size()); }

void MainCakeLogo::declare(Type<MainCakeLogo>& type) {
    type.state("tweenIn").onStart(&MainCakeLogo::tweenIn_onStart).onStop(&MainCakeLogo::tweenIn_onStop);
}

void MainCakeLogo::onCreate() {
    _clouds = create<MainCakeClouds>();
    _clouds->setup();
    _blimp = create<lkGpuAnimatedSpriteNode>().withAnimation("blimp").play("blimp").attach();
    _logo = addPicture(*this, "logo").smooth();

    frame().setSize(610, 518);
    _blimp->setPosition((frame().width() - _blimp->width()) / 2 - 8, -12);
    _logo->setPosition((frame().width() - _logo->width()) / 2 + 8, 56);
}

void MainCakeLogo::onRefreshLayout() {
    const Size page = screen()->frame().size();
    _clouds->frame().setSize(1.2 * page.width, 1.2 * page.height);
    // For a page 960 high the clouds are 1152 high and start at 518 / 3 - 1152 / 4, about -115.
    centerAcross(_clouds, frame(), frame().height() / 3 - heightOf(_clouds) / 4);
}

void MainCakeLogo::tweenIn_onStart() {
    _timeline = timeline();
    // x and y ease differently, which bends the path. With `flight` the airship starts 400 to the
    // left of its place and 300 below it.
    const auto flyIn = [this](lkSceneNode& node, Point way, double fadeSeconds) {
        _timeline.at(0, node, fadeSeconds).from(prop::alpha, 0).ease(Ease::quadIn);
        _timeline.at(0, node, arrivalSeconds).from(prop::x, node.x() - way.x).ease(Ease::quadOut);
        _timeline.at(0, node, arrivalSeconds).from(prop::y, node.y() - way.y).ease(Ease::cubicInOut);
    };
    const auto bob = [this](const auto& axis, double distance, double after) {
        _timeline.at(0, _blimp, arrivalSeconds)
            .by(axis, distance)
            .ease(Ease::quadInOut)
            .delay(after)
            .repeat(repeatForever)
            .yoyo();
    };

    flyIn(_clouds->gpuTransform(), flight * -1, 1.5);
    flyIn(_blimp, flight, 0.75);
    // The bobbing waits for the end of the flight at 3.7 s: up and down starts then, sideways at
    // 5.55 s, so that no two tweens move the airship on one axis at once.
    bob(prop::x, _wiggleX, 1.5 * arrivalSeconds);
    bob(prop::y, _wiggleY, arrivalSeconds);
    _timeline.at(0, _logo, 1)
        .from(prop::y, _logo->y() + 32)
        .from(prop::alpha, 0)
        .ease(Ease::backOut)
        .delay(0.66 * arrivalSeconds);
}

// The bobbing repeats for ever, so the timeline does not end by itself.
void MainCakeLogo::tweenIn_onStop() { _timeline.kill(); }

} // namespace game
