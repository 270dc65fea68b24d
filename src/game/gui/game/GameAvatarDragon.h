#pragma once

#include "game/Game.h"
#include "lumenkit/lkWidget.h"

namespace game {

class DragonAvatarWidget;

/// The player's dragon in the strip. It breathes one fireball for every point of damage to a goal.
class GameAvatarDragon final : public lkWidget, public IListener {
public:
    static void declare(Type<GameAvatarDragon>& type);
    /// Gets the current dragon's first picture ready on a worker.
    static void prepare();

private:
    void onCreate() override;
    void avatarShootAt(DragonGoalWidget& goal, int shots, int tileType);
    void shoot(const Link<DragonGoalWidget>& goal, int tileType);
    void doAvatarBonusEffect(int tileType);
    /// The dragon's mouth, in the strip.
    Point emitter();

    Link<DragonAvatarWidget> _avatar;
};

} // namespace game
