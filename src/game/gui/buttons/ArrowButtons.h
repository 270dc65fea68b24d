/*
 * Four concrete arrows differ only in the side and scale that they pass to show when created; the
 * press handling comes from the base.
 */
#pragma once

#include "game/gui/buttons/ButtonNavBase.h"

namespace game {

/// An arrow that tilts while it is pressed.
class ArrowButton : public ButtonNavBase {
protected:
    enum class Side { left, right };

    void show(Side side, double scale);

private:
    // Called by the base's mouse handlers, which also decide whether a press counts and when it
    // ends.
    void gotoDown() override;
    void gotoUp() override;

    // Set by show from the arrow's side, positive for left and negative for right.
    double _tilt = 0;
};

class ButtonArrowPrevLarge final : public ArrowButton {
    void onCreate() override { show(Side::left, 1); }
};

class ButtonArrowPrevSmall final : public ArrowButton {
    void onCreate() override { show(Side::left, 0.5); }
};

class ButtonArrowNextLarge final : public ArrowButton {
    void onCreate() override { show(Side::right, 1); }
};

class ButtonArrowNextSmall final : public ArrowButton {
    void onCreate() override { show(Side::right, 0.5); }
};

} // namespace game
