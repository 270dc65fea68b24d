#include "game/gui/game/display/GoalsRemaining.h"

#include "game/core/Skin.h"
#include "game/models/GameState.h"

namespace game {
namespace {

struct Look {
    const lkGpuTextFormat& format;
    std::uint32_t color;
    double fontSize;
    Point countAt;
};

Look look() {
    if (isCakeSkin()) return {Skin::POWERUP_LABEL_TEXT_FORMAT, Skin::BEIGE_TEXT_COLOR, 26, {0, 0}};
    return {Skin::DRAGON_PLAYTIME, 0xD1D2D4, 24, {34, 4}};
}

} // namespace

void GoalsRemaining::declare(Type<GoalsRemaining>& type) {
    type.listen(msg::newGoalOnScreen, &GoalsRemaining::newGoalOnScreen);
    type.listen(msg::victoryAchieved, &GoalsRemaining::victoryAchieved);
}

void GoalsRemaining::onCreate() {
    frame().setSize(45, 60);
    _remainingBack->usingTextureFromLibrary("tabThing").attach(*_remainingTransform);
    _remaining->setup(38, 60, "", look().format).withColor(look().color).withSize(look().fontSize);
    _remaining->attach(*_remainingTransform).setPosition(look().countAt);
    _remainingTransform->attach().setPivot(_remainingBack->width() / 2, _remainingBack->height() / 2);
    setLeft(static_cast<int>(gameState().objectives.size()));
}

void GoalsRemaining::setLeft(int amount) {
    _amount = amount;
    _remaining->setText(std::to_string(amount));
}

void GoalsRemaining::newGoalOnScreen() {
    setLeft(_amount - 1);
    tween(_remainingTransform, 0.3).fromTo(prop::scale, 1.5, 1).ease(Ease::linear);
}

void GoalsRemaining::victoryAchieved() {
    tween(_remainingTransform, 0.3).to(prop::scale, 0).ease(Ease::backIn).onComplete([this] {
        gpuTransform().detach();
    });
}

} // namespace game
