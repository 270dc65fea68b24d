/*
 * Builds a grid of three columns and two rows whose tiles write what they hear to Trace, then
 * checks the order of those notes and the links between cells. A Tile takes its name from its cell
 * at setup and keeps it, so later notes tell which tile moved. Taking the trace empties it, so a
 * test takes it once before the step it measures.
 */
#include "lumenkit/Trace.h"
#include "lumenkit/utils/lkGrid.h"
#include "support/AppFixture.h"

namespace lumenkit {
namespace {

struct Tile final : lkActor, ITile {
    void onGridSetup(int columns, int rows) override {
        setName(fmt::format("{}{}", cell->x(), cell->y()));
        // The plus stands for a lower right neighbour; tile 00 is the first to be set up and
        // already has one, so cell 11 exists by then.
        Trace::note(fmt::format("{}:{}x{}{}", name(), columns, rows, cell->down_right() ? "+" : ""));
    }
    void onCellChange() override { Trace::note(fmt::format("{}>{}{}", name(), cell->x(), cell->y())); }
};

struct GridTest : support::AppFixture {
    GridTest() { grid.init<Tile>(3, 2); }

    lkActor& board = lk::create<lkActor>();
    lkGrid& grid = board.create<lkGrid>();
};

TEST_F(GridTest, TilesHearOfTheGridRowByRowOnceItIsWhole) {
    EXPECT_EQ(Trace::take(), "00:3x2+ 10:3x2+ 20:3x2 01:3x2 11:3x2 21:3x2");
    for (const auto& [column, row] : {std::pair(-1, 1), {3, 0}, {0, -1}, {0, 2}}) {
        EXPECT_EQ(grid.getCell(column, row), nullptr);
    }
    const lkCell& cell = *grid.getCell(1, 1);
    EXPECT_EQ(cell.up_right(), grid.getCell(2, 0));
    EXPECT_EQ(cell.left()->up(), cell.up_left());
    EXPECT_EQ(cell.down(), nullptr);
    EXPECT_EQ(cell.tile<Tile>()->transform().parent(), board.transform().content().get());
}

TEST_F(GridTest, SwappedTilesKnowTheirNewCellsAndDieWithTheGrid) {
    lkCell& a = *grid.getCell(0, 0);
    lkCell& b = *grid.getCell(2, 1);
    const Link<Tile> first = a.tile<Tile>();
    const Link<Tile> second = b.tile<Tile>();
    Trace::take();
    lkGrid::swapCells(a, b);
    EXPECT_EQ(Trace::take(), "21>00 00>21");
    EXPECT_TRUE(first->cell == &b && second->cell == &a);
    EXPECT_TRUE(first == b.tile<Tile>() && second == a.tile<Tile>());

    // After the swap a holds second, which leaves its cell here but stays alive until the grid
    // goes.
    a.changeTile(nullptr);
    EXPECT_FALSE(second->cell);
    grid.release();
    EXPECT_FALSE(first || second);
    EXPECT_EQ(grid.getCell(0, 0), nullptr);
}

} // namespace
} // namespace lumenkit
