/*
 * Checks how popups and margins are measured, on a stage wider than the usual popup.
 */
#include "game/core/Skin.h"
#include "game/scripts/PositionPopup.h"
#include "support/AppFixture.h"

namespace {

class WideScene : public support::AppFixture {
protected:
    WideScene() : AppFixture({.launch = {.stageSize = {960, 800}}}) {}
};

TEST_F(WideScene, APopupFillsTheWidthAndIsCentredHoweverOftenItIsPlaced) {
    auto& popup = game::lk::create<game::lkWidget>();
    popup.frame().setSize(640, 500);
    for (int pass = 0; pass < 2; ++pass) {
        // The scale is 960 / 640 = 1.5, which makes the height 750 and leaves (800 - 750) / 2 = 25
        // above. The second pass would differ if the scaled size were taken as the starting point.
        popup.run<game::PositionPopup>(popup);
        EXPECT_EQ(popup.transformScale(), 1.5);
        EXPECT_EQ(popup.transformX(), 0);
        EXPECT_EQ(popup.transformY(), 25);
    }
}

TEST_F(WideScene, MarginsFollowTheGoldenRatio) {
    EXPECT_EQ(game::Skin::TINY_PAD(), 27);
    EXPECT_EQ(game::Skin::DRAGON_TINY_PAD(), 7);
    EXPECT_NEAR(game::Skin::recursivePHI_big(100), 61.8, 0.01);
    // Two steps of the small share: 100 becomes 38.2, and that becomes 14.59.
    EXPECT_NEAR(game::Skin::recursivePHI_small(100, 2), 14.59, 0.01);
}

} // namespace
