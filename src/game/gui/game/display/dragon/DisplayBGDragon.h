/*
 * Declares the cave backdrop, which holds links to its sprite layers and to the game display, plus
 * a scroll distance that starts at zero.
 */
#pragma once

#include "game/gui/game/display/Backdrop.h"

namespace game {

class GameDisplay;

/// The cave, which scrolls by without end.
class DisplayBGDragon final : public Backdrop {
public:
    static constexpr double artHeight = 264;

    static void declare(Type<DisplayBGDragon>& type);

private:
    void onCreate() override;
    void onRefreshLayout() override;
    void loop_onRender();

    Link<lkGpuSpriteNode> _caves, _columns, _walkway;
    Link<GameDisplay> _display;
    double _scrolled = 0;
};

} // namespace game
