#pragma once

#include "game/Game.h"

namespace game {

/// What the rules engine and the tiles ask of a tutorial that guides drags on the board.
class IBoardTutorial {
public:
    enum class Release {
        /// No drag step runs.
        ignored,
        /// The step was completed, or starts again.
        handled,
        /// The step was completed, and its move is held until "continueAfterFrozen".
        freeze,
    };

    virtual ~IBoardTutorial() = default;

    // True when the tile is the next one of the path, which then advances.
    virtual bool attemptTileMouseDown(GridTile& tile) = 0;
    virtual bool attemptTileMouseOver(GridTile& tile) = 0;
    virtual Release attemptGlobalMouseUp(GridTile& dragged) = 0;
    /// The type that the current step wants in the tile's cell.
    virtual int getTileType(const GridTile& tile) const = 0;
};

/// Picks and owns the tutorial of the level being played.
class Tutorial final : public lkObject, public ISingleton {
public:
    /// Ends the running tutorial, and on the play screen creates the level's own and calls its `setup()`.
    void checkTutorial();
    void cleanupTutorial() { _currentTutorial.release(); }

    lkObject* currentTutorial() const { return _currentTutorial.get(); }
    /// The current tutorial if it guides drags, else null.
    IBoardTutorial* boardTutorial() const { return dynamic_cast<IBoardTutorial*>(currentTutorial()); }

private:
    void onCreate() override { makeGlobal("tutorial", *this); }
    template <class Lesson>
    void begin();

    Link<lkObject> _currentTutorial;
};

} // namespace game
