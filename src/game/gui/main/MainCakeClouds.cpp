/*
 * Keeps a set of clouds moving from right to left across the widget's frame. setup creates them,
 * and the end of a cloud's tween calls redeployCloud again, which draws new values, starts the
 * next crossing and has the holder sort the depth. fadeOut breaks that loop by clearing the
 * tweens.
 */
#include "game/gui/main/MainCakeClouds.h"

#include "lumenkit/plugins/gpu/nodes/lkGpuSpriteNode.h"

namespace game {

/// One cloud, which comes back at another size and height each time it has crossed the frame.
class CakeCloud final : public lkActor {
public:
    void redeployCloud(bool firstTime);
    void stopMoving() { gpuTransform().clearTweens(); }

private:
    void onCreate() override;

    Link<lkGpuSpriteNode> _cloud;
};

void CakeCloud::onCreate() {
    _cloud = addPicture(*this, lk::coinflip() ? "cloudLarge" : "cloudSmall");
    redeployCloud(true);
}

void CakeCloud::redeployCloud(bool firstTime) {
    MainCakeClouds& holder = *creatorAs<MainCakeClouds>();
    const Size sky = holder.frame().size();
    const double scale = lk::rand(holder._minScale, 1);
    // The size sets the speed, so that small clouds seem farther off: at scale 0.7, 100 becomes
    // 70.
    const double speed = holder._pixelsPS * scale;
    const Size shown{_cloud->width() * scale, _cloud->height() * scale};

    const double x = firstTime ? lk::irand(0, host::truncated(sky.width)) : sky.width;
    // Up to a quarter of the cloud may lie beyond the top or bottom edge: one 100 high in a sky of
    // 400 gets a y between -25 and 325.
    const double y = lk::irand(host::truncated(-shown.height / 4), host::truncated(sky.height - 0.75 * shown.height));
    stopMoving();
    gpuTransform().setScale(scale);
    gpuTransform().setPosition(x, y);
    tween(gpuTransform(), firstTime ? 2 * x / speed : x / speed)
        .to(prop::x, firstTime ? -shown.width - sky.width : -shown.width)
        .ease(Ease::linear)
        .onComplete(&CakeCloud::redeployCloud, false);
    holder.sortClouds();
}

void MainCakeClouds::setup(int amount, double pixelsPS, double minScale) {
    _pixelsPS = pixelsPS;
    _minScale = minScale;
    for (int i = 0; i < amount; ++i) create<CakeCloud>();
}

void MainCakeClouds::sortClouds() {
    std::vector<CakeCloud*> clouds = creations<CakeCloud>();
    std::ranges::stable_sort(clouds, {}, [](CakeCloud* cloud) { return cloud->gpuTransform().scaleX(); });
    // Runs from the smallest to the largest, so the largest is raised last and ends in front.
    for (CakeCloud* cloud : clouds) cloud->gpuTransform().toTop();
}

void MainCakeClouds::hide() { gpuTransform().setAlpha(0); }

void MainCakeClouds::fadeIn() { tween(gpuTransform(), 0.5).to(prop::alpha, 1).ease(Ease::quadIn); }

void MainCakeClouds::fadeOut() {
    for (CakeCloud* cloud : creations<CakeCloud>()) cloud->stopMoving();
    tween(gpuTransform(), 0.5).to(prop::alpha, 0);
}

} // namespace game
