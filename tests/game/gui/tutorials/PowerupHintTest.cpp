#include "game/core/Blob.h"
#include "game/core/Tutorial.h"
#include "game/gui/Layout.h"
#include "game/gui/tutorials/widgets/PowerupInUse.h"
#include "game/gui/tutorials/widgets/TutorialNewPowerup.h"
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

// The count sits on its badge at the icon's corner, between the title and the words.
TEST_P(PowerupHint, TheUnlockPopupPutsTheCountOnTheIconsBadge) {
    options.launch.parameters["level"] = "17";
    launch();
    awaitText("Powerup Unlocked!");
    const auto& tutorial = *lumenkit::lk::singleton<game::Tutorial>().currentTutorial();
    game::TutorialNewPowerup& popup = *onScreen<game::TutorialNewPowerup>(tutorial).at(0);
    const host::Size sheet = popup.frame().size();
    // Made last: the cake's button behind the icon, the icon, and the badge; the count is the last text.
    const auto pictures = onScreen<lumenkit::lkGpuSpriteNode>(popup);
    const auto texts = onScreen<lumenkit::lkGpuTextNode>(popup);
    ASSERT_GE(pictures.size(), 3U);
    ASSERT_EQ(texts.size(), 3U);
    lumenkit::lkGpuSpriteNode& badge = *pictures.end()[-1];
    lumenkit::lkGpuSpriteNode& icon = *pictures.end()[-2];
    lumenkit::lkGpuTextNode& count = *texts[2];
    EXPECT_EQ(count.text(), "5");
    if (game::isCakeSkin()) {
        lumenkit::lkGpuSpriteNode& button = *pictures.end()[-3];
        const host::Point corner{(sheet.width - game::widthOf(button)) / 2,
                                 (sheet.height - game::heightOf(button)) / 2};
        EXPECT_EQ(button.position(), corner);
        EXPECT_EQ(icon.position(), corner);
        EXPECT_EQ(badge.position(), corner);
        EXPECT_EQ(count.position(), corner + host::Point(55, 65));
    } else {
        EXPECT_EQ(icon.position(),
                  host::Point((sheet.width - game::widthOf(icon)) / 2, (sheet.height - game::heightOf(icon)) / 2));
        EXPECT_EQ(badge.position(), icon.position() + host::Point(5, 0));
        EXPECT_EQ(count.position(), badge.position() + host::Point(59, 77));
    }
    for (const auto& [text, middle] : {std::pair{texts[0], 0.25}, std::pair{texts[1], 0.75}}) {
        EXPECT_DOUBLE_EQ(text->y() + game::heightOf(*text) / 2, middle * sheet.height) << text->text();
        EXPECT_DOUBLE_EQ(text->x() + game::widthOf(*text) / 2, sheet.width / 2) << text->text();
    }
}

INSTANTIATE_TEST_SUITE_P(Skins, PowerupHint, support::bothSkins);

} // namespace
