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
constexpr Point wiggle{16, 24};

} // namespace

void MainDragonLogo::onCreate() { frame().setSize(addPicture(*this, "logo").smooth().size()); }

void MainCakeLogo::declare(Type<MainCakeLogo>& type) { type.state("tweenIn").onStart(&MainCakeLogo::tweenIn_onStart); }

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
    centerAcross(_clouds, frame(), frame().height() / 3 - heightOf(_clouds) / 4);
}

void MainCakeLogo::tweenIn_onStart() {
    const auto flyIn = [this](lkSceneNode& node, Point way, double fadeSeconds) {
        tween(node, fadeSeconds).from(prop::alpha, 0).ease(Ease::quadIn);
        tween(node, arrivalSeconds).from(prop::x, node.x() - way.x);
        tween(node, arrivalSeconds).from(prop::y, node.y() - way.y).ease(Ease::cubicInOut);
    };
    const auto bob = [this](const auto& axis, double distance, double after) {
        tween(_blimp, arrivalSeconds)
            .by(axis, distance)
            .ease(Ease::quadInOut)
            .delay(after)
            .repeat(repeatForever)
            .yoyo();
    };

    flyIn(_clouds->gpuTransform(), flight * -1, 1.5);
    flyIn(_blimp, flight, 0.75);
    bob(prop::x, wiggle.x, 1.5 * arrivalSeconds);
    bob(prop::y, wiggle.y, arrivalSeconds);
    tween(_logo, 1)
        .from(prop::y, _logo->y() + 32)
        .from(prop::alpha, 0)
        .ease(Ease::backOut)
        .delay(0.66 * arrivalSeconds);
}

} // namespace game
