/*
 * Plays a customer as a group of states, each with its own animation. The setup script first picks
 * a texture set in the goal's colour, loads its animations and reads the kind of customer from its
 * name. Walking, idling, undo and complete are then started from outside, while the end of an
 * animation leads from undo back to idle and from complete on to remove.
 */
#include "game/gui/game/display/cake/GoalCustomerWidget.h"

#include "game/core/Data.h"
#include "game/gui/game/TileColors.h"

namespace game {
namespace {

constexpr double offsetX = 24;
/// The woman turns away first, and loops only her walk.
constexpr int womanExitLoopFrame = 9;

struct Kind {
    const char* name;
    double offsetY;
    double happyFps = 24;
};

// Only the name is lowered, so the word must be given in lower case.
bool mentions(std::string name, std::string_view word) {
    // The cast to unsigned char is needed because tolower is undefined for negative values.
    for (char& letter : name) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return name.find(word) != std::string::npos;
}

Kind kindOf(const std::string& set) {
    const bool picky = mentions(set, "picky");
    // A set counts as a man's unless it mentions "woman"; looking for "man" instead would match
    // both. "PickyWomanPink" would give pickyWoman with an offset of 18.
    if (mentions(set, "woman")) return picky ? Kind{"pickyWoman", 18} : Kind{"woman", 16};
    return picky ? Kind{"pickyMan", 22} : Kind{"man", -2, 12};
}

Xml pickPictureSet(const LevelObjective& goal) {
    // The orange pastry is ordered by the customers in yellow.
    const std::string pastry = colorWord(goal.tileType);
    const std::string color = pastry == "orange" ? "yellow" : pastry;
    auto sets = data().getObjectiveType(goal.type).child("cake").children("texture");
    std::erase_if(sets, [&](const Xml& set) { return !mentions(set.text(), color); });
    // With no set in that colour an empty entry is answered, not a pick from an empty list.
    return sets.empty() ? Xml() : lk::pick(sets);
}

} // namespace

void SetupCustomerGoalWidget::onRun(GoalCustomerWidget& customer, const LevelObjective& goal) {
    const Xml entry = pickPictureSet(goal);
    const std::string set = entry.text();
    const Kind kind = kindOf(set);
    customer._soundName = kind.name;
    customer._offsetY = kind.offsetY;

    auto& sprite = *customer._customer;
    sprite.withAnimation(set + "_walk", "walk").withAnimation(set + "_exit", "exit");
    sprite.withAnimation(set + "_happy", "happy", kind.happyFps).withAnimation(set + "_stills", "still");
    // Only shield goals can be reset, so only their customers need the animation that undo plays.
    if (goal.type == Globals::OBJECTIVE_SHIELD) sprite.withAnimation(set + "_mysteryAnimation", "messup");

    // At least one, since resting takes the first idle and fidgeting picks among them.
    const int idles = std::max(entry.integer("idle"), 1);
    for (int number = 1; number <= idles; ++number) {
        const std::string& name = customer._idles.emplace_back(fmt::format("idle0{}", number));
        // A lone idle has pictures without a number, "_idle", but is still played as "idle01".
        // With three they are "_idle01" to "_idle03".
        sprite.withAnimation(set + "_" + (idles == 1 ? "idle" : name), name);
    }
    sprite.smooth().play(customer._idles.front());
}

void GoalCustomerWidget::declare(Type<GoalCustomerWidget>& type) {
    using Self = GoalCustomerWidget;
    type.state("moving").group("behavior_group").onStart(&Self::moving_onStart).onStop(&Self::moving_onStop);
    type.state("idle").group("behavior_group").onStart(&Self::idle_onStart).onStop(&Self::idle_onStop);
    type.state("undo").group("behavior_group").onStart(&Self::undo_onStart);
    type.state("complete").group("behavior_group").onStart(&Self::complete_onStart);
    type.state("remove").group("behavior_group").onStart(&Self::remove_onStart);
    type.on(hook::onAnimationEnd, &Self::onAnimationEnd);
    type.on(hook::onAnimationLoop, &Self::onAnimationLoop);
}

GoalCustomerWidget& GoalCustomerWidget::setup(const LevelObjective& goal) {
    frame().setSize(90, 110);
    run<SetupCustomerGoalWidget>(*this, goal);
    _customer->attach().setScale(1.1);
    return *this;
}

void GoalCustomerWidget::onRefreshLayout() {
    _customer->setPosition((frame().width() - _customer->width()) / 2 + offsetX,
                           frame().height() - _customer->height() + _offsetY);
}

void GoalCustomerWidget::moving_onStart() {
    _customer->play("walk");
    // Drops the short settling tween of an earlier stop, which would pull at the same pivot.
    clearTweens();
    // The pivot goes from 0 to 4 and back, so one bob takes 0.4 seconds.
    tweenFromTo(0.2, {prop::of<&GoalCustomerWidget::bob, &GoalCustomerWidget::setBob>, 0},
                {prop::of<&GoalCustomerWidget::bob, &GoalCustomerWidget::setBob>, 4})
        .repeat(repeatForever)
        .yoyo();
}

void GoalCustomerWidget::moving_onStop() {
    clearTweens();
    // Eases back from wherever the bob was cut off, so that the customer doesn't jump.
    tweenTo(0.1, {prop::of<&GoalCustomerWidget::bob, &GoalCustomerWidget::setBob>, 0});
}

void GoalCustomerWidget::restOn(std::string_view animation) {
    _customer->gotoAndStop(animation);
    // Resting and fidgeting feed each other: after 5 to 15 seconds an idle plays, and its end
    // calls restOn again. Leaving the idle state cancels the wait, or a fidget would break into
    // the next animation.
    delayS(lk::rand(5, 15), &GoalCustomerWidget::fidget);
}

void GoalCustomerWidget::act(const char* animation, const char* sound, bool loop) {
    _customer->play(animation, loop);
    // The kind and the suffix make up the name, as in "womanExit" or "pickyManHappy".
    playEffect(_soundName + sound);
}

void GoalCustomerWidget::onAnimationEnd() {
    // The first rest shows "still", the later ones the first idle.
    if (isStarted("idle")) return restOn(_idles.front());
    if (isStarted("undo")) return start("idle");
    // The sprite would stop an animation that was started in this hook.
    if (isStarted("complete")) delayF(1, [this] { start("remove"); });
}

void GoalCustomerWidget::onAnimationLoop() {
    // The name is compared whole, so "pickyWoman" isn't caught and loops the full animation like
    // the men.
    if (isStarted("remove") && _soundName == "woman") _customer->gotoAndPlay("exit", womanExitLoopFrame);
}

} // namespace game
