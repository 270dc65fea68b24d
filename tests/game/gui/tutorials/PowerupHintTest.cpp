#include "game/core/Blob.h"
#include "game/gui/tutorials/widgets/PowerupInUse.h"
#include "lumenkit/plugins/gpu/nodes/lkGpuSpriteNode.h"
#include "lumenkit/plugins/gpu/nodes/lkGpuTextNode.h"
#include "support/GameFixture.h"

namespace {

struct PowerupHint : support::SkinFixture {
    /// The bar holds the cross first and the goal clear second.
    void arm(std::string_view powerup) {
        game::blob().addConsumable(std::string(powerup), 1);
        lumenkit::shout(game::msg::updateSpecificPowerupCharge, powerup);
        auto buttons = drive::targets();
        std::erase_if(buttons, [](const drive::Target& target) { return target.action != "activatePowerup"; });
        const auto byX = [](const drive::Target& target) { return target.area.x; };
        const drive::Target& button =
            powerup == "powerup1" ? std::ranges::min(buttons, {}, byX) : std::ranges::max(buttons, {}, byX);
        game().tap(button.area.center());
        game().frames(2);
    }
};

// Over the goals, or over the board for the powerup that is aimed at a goal; at its own size but on a scene too
// narrow for it.
TEST_P(PowerupHint, ThePanelStandsOverTheGoalsOrOverTheBoard) {
    struct Case {
        host::Size stage;
        const char* powerup;
        double scale, x, y;
    };
    for (const Case& want :
         {Case{{640, 1136}, "powerup1", 1, 120, 140}, Case{{640, 1136}, "powerup2", 1, 120, 503},
          Case{{1080, 1920}, "powerup1", 1, 340, 140}, Case{{360, 640}, "powerup1", 0.5625, 67.5, 56.25},
          Case{{360, 640}, "powerup2", 0.5625, 67.5, (640 - 130 * 0.5625) / 2}}) {
        options.launch.stageSize = want.stage;
        startLevel("2");
        arm(want.powerup);
        const auto panels = onScreen<game::PowerupInUse>();
        ASSERT_EQ(panels.size(), 1U) << want.powerup;
        game::PowerupInUse& panel = *panels[0];
        const std::string where = fmt::format("{} at {} wide", want.powerup, want.stage.width);
        EXPECT_EQ(panel.frame().size(), host::Size(400, 130)) << where;
        EXPECT_EQ(panel.transformScale(), want.scale) << where;
        EXPECT_EQ(host::Point(panel.transformX(), panel.transformY()), host::Point(want.x, want.y)) << where;
    }
}

// The icon, on its own button in the cake skin, stands 15 in from the left; the words fill the rest of the panel.
TEST_P(PowerupHint, TheIconAndTheWordsKeepTheirInsets) {
    startLevel("2");
    arm("powerup1");
    game::PowerupInUse& panel = *onScreen<game::PowerupInUse>().at(0);
    const lumenkit::lkGpuSpriteNode& icon = *onScreen<lumenkit::lkGpuSpriteNode>(panel).at(0);
    const lumenkit::lkGpuTextNode& words = *onScreen<lumenkit::lkGpuTextNode>(panel).at(0);
    const bool cake = game::isCakeSkin();
    EXPECT_EQ(host::Point(icon.x(), icon.y()), host::Point(15, (130 - icon.height()) / 2 + (cake ? 0 : 10)));
    EXPECT_EQ(words.x(), icon.width() + (cake ? 15 : 25));
    EXPECT_EQ(words.width(), 400 - (icon.width() + 30));
    EXPECT_EQ(words.y(), (130 - words.height()) / 2);
}

INSTANTIATE_TEST_SUITE_P(Skins, PowerupHint, support::bothSkins);

} // namespace
