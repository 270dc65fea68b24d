#pragma once

#include "game/core/Tutorial.h"
#include "game/gui/tutorials/TutorialWidget.h"
#include "game/models/IntGrid.h"

namespace game {

class FullScreenHitbox;
class TileDragPathEffect;
class TilePulserEffect;
class TutorialFrame;
class TutorialSpeechBubble;

/// A tutorial that sets the board up and lets the player make only the drags that it shows. A subclass queues its
/// steps as states; each begins with `guideDrag` or `awaitTap`, and has `clearOverlays` as its stop callback.
class BoardTutorial : public TutorialWidget, public IBoardTutorial {
public:
    static void declare(Type<BoardTutorial>& type);

    void setup() override;

    bool attemptTileMouseDown(GridTile& tile) override;
    bool attemptTileMouseOver(GridTile& tile) override { return advancePath(tile); }
    Release attemptGlobalMouseUp(GridTile& dragged) override;
    int getTileType(const GridTile& tile) const override;

protected:
    using Path = std::vector<Cell>;
    /// The tile codes of the 3 x 3 middle of a 5 x 5 board, row by row; the border is holes.
    using Snapshot = std::array<std::array<int, 3>, 3>;

    using BubbleField = Link<TutorialSpeechBubble> BoardTutorial::*;
    using FrameField = Link<TutorialFrame> BoardTutorial::*;

    /// Centred across; its top is `ofBoard` board heights and `offset` units below the board's top.
    struct Bubble {
        std::string_view textID;
        Size size{260, 120};
        double ofBoard = 0;
        double offset = 0;
        /// Holds the bubble.
        BubbleField field = &BoardTutorial::currentPop;
    };

    struct Drag {
        Path path;
        Bubble bubble;
        /// Holds the frame around the path's last cell.
        FrameField frame = &BoardTutorial::endNodeFrame;
        /// What the move leaves, and refills from. The last drag has none: the board is the player's from then on.
        std::optional<Snapshot> boardAfter;
        /// The board stays dimmed while the move plays out.
        bool staysDimmed = false;
        /// The move is held back for the next step, which lets it go with "continueAfterFrozen".
        bool freezes = false;
    };

    virtual Snapshot firstSnapshot() const = 0;

    void guideDrag(Drag drag);
    /// Dims the board but for the lit cells, and shows the bubble until a tap anywhere.
    void awaitTap(const Bubble& bubble, const Path& lit = {});
    void frameTile(Cell cell, FrameField field);
    void clearOverlays();

    Link<TutorialSpeechBubble> currentPop;
    Link<TutorialSpeechBubble> patternpop;
    Link<TutorialFrame> endNodeFrame;
    Link<TutorialFrame> patternframe;
    Link<TilePulserEffect> firstNodePulse;
    /// The moving marker along the path.
    Link<TileDragPathEffect> firstNodePath;
    /// The tap catcher of a tap step.
    Link<FullScreenHitbox> fullscreen;

private:
    friend class TutHelperPutFrameAroundTileAtPosition;

    void onPreRelease() override;
    void waiting_turnEnded() { next(); }
    void done_onStart();

    void dimBoard();
    void showBubble(const Bubble& bubble, std::string_view subText = {});
    void pulseFirstTile();
    bool advancePath(const GridTile& tile);
    void forceToSelectedSnapshot();

    Snapshot _selectedSnapshot{};
    /// The guided drag that is being waited for.
    std::optional<Drag> _drag;
    /// How many cells of its path the player has visited.
    std::size_t _selectedIndex = 0;
    /// The level's own drag time limit, while the guided drags do without one.
    std::optional<double> _dragTimerTemp;
};

/// Frames a tile for a tutorial, which keeps the frame in the given field.
class TutHelperPutFrameAroundTileAtPosition final : public IScript {
public:
    void onRun(BoardTutorial& tutorial, Cell position, BoardTutorial::FrameField field);
};

} // namespace game
