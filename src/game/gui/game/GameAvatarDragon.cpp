/*
 * Turns attack messages into a dragon that winds up and spits fireballs at a goal. avatarShootAt
 * starts the attack and schedules one delayed shoot for each shot. Each shoot flies a sprite
 * across the strip, and its landing calls fireballHit on the goal, so the hit shows when the fire
 * arrives and not when the message is heard.
 */
#include "game/gui/game/GameAvatarDragon.h"

#include "game/core/Blob.h"
#include "game/gui/avatars/DragonAvatarWidget.h"
#include "game/gui/game/GameDisplay.h"
#include "game/gui/game/TileColors.h"
#include "game/gui/game/display/Tumble.h"
#include "game/gui/game/display/dragon/DragonGoalWidget.h"
#include "game/gui/game/fx/FXAvatarBonus.h"
#include "lumenkit/plugins/gpu/nodes/lkGpuSpriteNode.h"

namespace game {
namespace {

constexpr int avatarWidth = 324;
constexpr int avatarHeight = 512;
constexpr double bulletSpeed = 1000;
/// Until the mouth is open.
constexpr double windUp = 7.0 / 12;
constexpr double shotInterval = 0.14;

} // namespace

void GameAvatarDragon::declare(Type<GameAvatarDragon>& type) {
    type.listen(msg::avatarShootAt, &GameAvatarDragon::avatarShootAt);
    type.listen(msg::doAvatarBonusEffect, &GameAvatarDragon::doAvatarBonusEffect);
}

void GameAvatarDragon::prepare() { DragonAvatarWidget::prepare(blob().peekCurrentAvatar(), avatarWidth, avatarHeight); }

void GameAvatarDragon::onCreate() {
    frame().setSize(avatarWidth, avatarHeight);
    gpuTransform().attach();
    _avatar = create<DragonAvatarWidget>().setup(blob().currentAvatar(), avatarWidth, avatarHeight);
}

void GameAvatarDragon::avatarShootAt(DragonGoalWidget& goal, int shots, int tileType) {
    _avatar->goAttack();
    for (int shot = 0; shot < shots; ++shot) {
        // The first shot waits for the wind-up and the others follow at the interval: three shots
        // leave after about 0.58, 0.72 and 0.86 seconds.
        delayS(windUp + shotInterval * shot, &GameAvatarDragon::shoot, Link(goal), tileType);
    }
}

Point GameAvatarDragon::emitter() {
    // The offset is a share of the unscaled picture, about (175, 246), so it has to be scaled
    // before it is added to the position.
    return Point{transformX(), transformY()} + Point{0.54 * avatarWidth, 0.48 * avatarHeight} * transformScale();
}

void GameAvatarDragon::shoot(const Link<DragonGoalWidget>& goal, int tileType) {
    playEffect(fmt::format("fireball_0{}", lk::irand(1, 3)));
    _avatar->goAttackFrame();

    const auto& strip = gameDisplay().gpuTransform();
    // The goal reports its target in global coordinates, but the fireball hangs in the strip, so
    // both ends of the flight must be in the strip's units.
    const Point target = strip.globalToLocal(goal->getFireBallGlobalTargetPosition());
    auto& fireball = create<lkGpuSpriteNode>().usingTextureFromLibrary("fx_fireball_" + colorWord(tileType));
    fireball.attach(strip).setPivot(20, 20);
    fireball.setPosition(emitter());
    // Dividing by the speed keeps the pace equal for near and far goals: 500 units take half a
    // second.
    tumble(*this, fireball, target, (target - emitter()).length() / bulletSpeed).onComplete([&fireball, goal] {
        fireball.release();
        goal->fireballHit();
    });
}

void GameAvatarDragon::doAvatarBonusEffect(int tileType) {
    create<FXAvatarBonus>().setup(tileType).setTransformPosition(avatarWidth / 2.0, avatarHeight / 2.0);
}

} // namespace game
