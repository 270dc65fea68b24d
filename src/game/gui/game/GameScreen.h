#pragma once

#include <utility>

#include "game/Game.h"

namespace game {

class CallToActionPopup;
class FullScreenHitbox;
class GameDisplay;
class GameGrid;
class GameHeader;
class GameMoves;
class GamePowerups;
class GoalsRemaining;

/// The screen on which a level is played. It refuses all input until the call to action and the goals' walk are over.
class GameScreen final : public lkScreen, public IListener {
public:
    static void declare(Type<GameScreen>& type);

    GameMoves& moves() const { return _moves; }
    /// Above all the screen's widgets, for effects that fly between them.
    lkGpuTransformNode& fxt() const { return _fxt; }
    /// Whether a level has been opened since the last time this was asked.
    static bool openedSinceAsked() { return std::exchange(_opened, false); }

private:
    void onCreate() override { attachToLayer("mid"); }
    void onChangeTo() override;
    void onRefreshLayout() override;
    void placeTabs();

    void advance() { next(); }
    void callToAction_onStart();
    void callToAction_onStop();
    void bubbleDismissed();
    void intro_onStart();
    void game_onStart();
    void dontGiveUp();

    Link<GameDisplay> _display;
    Link<GameMoves> _moves;
    Link<GameHeader> _header;
    Link<GameGrid> _game;
    Link<GamePowerups> _powerups;
    Link<GoalsRemaining> _remaining;
    Link<lkGpuTransformNode> _fxt;
    Link<CallToActionPopup> _calltoaction;
    Link<FullScreenHitbox> _fullscreen;
    static inline bool _opened = false;
};

} // namespace game
