#pragma once

#include "game/Game.h"
#include "game/models/GameState.h"
#include "lumenkit/lkWidget.h"

namespace lumenkit::hook {
// From a goal to its parade.
inline constexpr Hook<> onWalkComplete{"onWalkComplete"};
inline constexpr Hook<> onPewComplete{"onPewComplete"};
} // namespace lumenkit::hook

namespace game {

/// One goal of a parade: how it comes, goes and is tapped. Places along the parade are those of its centre.
class GoalWidget : public lkWidget, public IListener {
public:
    static void declare(Type<GoalWidget>& type);

    void setup(GameState::Goal goal);
    const LevelObjective& info() const { return *_info; }

    double centerX() { return transformX() + originToCenter(); }
    virtual void setCenterX(double x) { setTransformX(x - originToCenter()); }

    /// Tells the parade when it has arrived.
    void walkHere(double here);
    void slideToHere(double here);
    /// And is released there.
    void walkOffscreenHere(double here);
    /// Shows the last `points` of the goal's progress one by one, then tells the parade.
    virtual void updateProgress(int points) = 0;

protected:
    struct Build {
        double width;
        double originToCenter;
        // In units a second.
        double walkSpeed;
        double exitSpeed;
    };

    virtual Build build() const = 0;
    /// That of `build`, which a walk asks for every frame; a skin whose speeds cost a lookup answers it alone.
    virtual double originToCenter() const { return build().originToCenter; }
    virtual void dress() = 0;
    virtual void onWalkIn() = 0;
    virtual void onSlide() {}
    /// A walk-in or a slide is over.
    virtual void onStand() = 0;
    virtual void onLeave() = 0;
    virtual void onShieldReset() = 0;

    void endShowIn(double seconds);

private:
    lkTween<lkObject> moveTo(double here, double speed);
    void arrive();
    void isonscreen_onUpdate();
    void enterScreen();
    void resetShieldGoal(LevelObjective& goal);
    void acceptTaps() { _objectiveClicked->clearSpecific(); }
    void refuseTaps() { _objectiveClicked->disallow(); }
    void objectiveClicked();

    GameState::Goal _info;
    Link<lkSceneNode> _hitbox;
    Auto<lkClickAction> _objectiveClicked{"objectiveClicked"};
};

} // namespace game
