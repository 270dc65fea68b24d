/*
 * Tests the map screen and what opens from it: paging between maps, level nodes, the level console
 * command and the hearts panel with its notification switch and timer. Most tests start on the
 * map, act through taps and swipes, and then read the blob, the current screen or the positions of
 * nodes. Sounds and events are taken out of the session when read, so a check sees what happened
 * since the last take. The countdown text is tested alone, without a running game.
 */
#include "game/gui/map/LevelNodeWidget.h"
#include "game/gui/map/lives/HeartCountdown.h"
#include "game/gui/nohearts/NoMoreHeartsWidget.h"
#include "host/runtime/Stage.h"
#include "lumenkit/plugins/console/lkCommandManager.h"
#include "lumenkit/plugins/gpu/nodes/lkGpuSpriteNode.h"
#include "lumenkit/plugins/gpu/nodes/lkGpuTextNode.h"
#include "support/LoopFixture.h"

namespace game {
namespace {

using testing::HasSubstr;

class Map : public support::LoopFixture {};
INSTANTIATE_TEST_SUITE_P(Skins, Map, support::bothSkins);

TEST_P(Map, LevelsTakeNoTapUntilTheCameraHasLanded) {
    startOnMap();
    // No awaitMap comes before this, so the camera is still on its way and the tap has to be lost.
    game().tap(openLevels().at(0).area.center());
    EXPECT_EQ(drive::currentScreen(), "MapScreen");

    // A page turn takes the opening flight over, and locks the paging until it lands itself.
    swipe({500, 600}, -300);
    // The second swipe falls into the turn begun by the first. If it counted, the map would be 3.
    swipe({500, 600}, -300);
    EXPECT_EQ(blob().selectedMap(), "2");
    game().seconds(0.6);
    // The arrow has no tap target while the turn is under way, so its absence shows that paging is
    // still locked.
    EXPECT_FALSE(game().findTarget("gotoPrevMap"));
    awaitMap();
    EXPECT_TRUE(openLevels().empty());

    swipe({500, 60}, -300);
    EXPECT_EQ(blob().selectedMap(), "2") << "a swipe over the header";
}

TEST_P(Map, APageWithoutALayoutCanBeLeftByTheArrows) {
    // Replaced before the start, so that the map is built without any layout.
    replaceAppFile("map_layouts.xml", "<maps/>");
    // Every node sits at the page's origin, and the last one made lies on top.
    startOnMapAfter(7);
    tap("gotoNextMap");
    tap("gotoPrevMap");
    openNewestLevel();
}

TEST_P(Map, ALockedNodeTakesATapAndDoesNothing) {
    startOnMap();
    awaitMap();
    const std::vector<LevelNodeWidget*> nodes = onScreen<LevelNodeWidget>();
    ASSERT_EQ(nodes.size(), 8);
    const host::SceneObject& locked = *nodes.at(1)->transform().content();
    const host::Point place = locked.localToGlobal({0, 0});
    // Shows that the tap really lands on the locked node; without this, the silence below could
    // just mean that nothing was hit.
    EXPECT_TRUE(locked.contains(lk::stage().targetAt(place)));

    // Empties what the start has left, so that the checks below see the tap alone.
    game().takeSounds();
    game().takeEvents();
    game().tap(place);
    game().seconds(1);
    EXPECT_EQ(drive::currentScreen(), "MapScreen");
    // Other sounds may play meanwhile; just the click of a button is ruled out.
    EXPECT_THAT(game().takeSounds(), testing::Not(testing::Contains("buttonClick")));
    EXPECT_THAT(game().takeEvents(), testing::IsEmpty());
    EXPECT_EQ(blob().selectedLevel(), "1");
}

TEST_P(Map, TheLevelCommandRefusesALevelThatNoMapHolds) {
    // Set before the start, as the launch options are read then.
    options.launch.settings["staging"] = true;
    startOnMap();
    const std::string selected = blob().selectedLevel();
    const auto reply = [](std::string_view line) { return lkCommandManager::performCommand(line).value(); };

    EXPECT_THAT(reply("level"), HasSubstr("Need a <levelID> to go to."));
    EXPECT_THAT(reply("level 500"), HasSubstr("There is no level 500."));
    EXPECT_EQ(drive::currentScreen(), "MapScreen");
    EXPECT_EQ(blob().selectedLevel(), selected);

    // Level 20 is on map 3, which holds 17 to 24, so the command must select the map along with
    // the level.
    EXPECT_THAT(reply("level 20"), HasSubstr("Going to level 20"));
    EXPECT_EQ(play().level, "20");
    EXPECT_EQ(blob().selectedMap(), "3");
}

TEST_P(Map, TheNotificationSwitchIsSavedAndReportsOnlyGoingOff) {
    // Taking the events empties them, so each call counts the reports since the one before.
    const auto reports = [&] {
        return std::ranges::count(game().takeEvents(), "disable_notification", &drive::Event::id);
    };
    startOnMap();
    tap("heartsClicked");
    tap("notificationClicked");
    EXPECT_FALSE(blob().notifications());
    EXPECT_EQ(reports(), 1);
    tap("notificationClicked");
    EXPECT_TRUE(blob().notifications());
    EXPECT_EQ(reports(), 0);
    if (isDragonSkin()) return;

    // A swipe that ends on the switch is a click as well, which must not undo it.
    const Point middle = game().findTarget("notificationClicked")->area.center();
    // The direction sets the state and does not toggle it: 40 twice stays off, -40 twice stays on.
    for (const auto& [across, on] : {std::pair{40, false}, {40, false}, {-40, true}, {-40, true}}) {
        swipe(middle, across);
        EXPECT_EQ(blob().notifications(), on) << across;
    }
}

TEST_P(Map, TheHeartsPanelKeepsItsTimerBesideItsHeartAndItsCloseAtTheTopRight) {
    startOnMap();
    tap("heartsClicked");
    awaitScreen("NoMoreHeartsScreen");
    NoMoreHeartsWidget& panel = *onScreen<NoMoreHeartsWidget>().at(0);

    // The close art lies in the panel's top right corner, its reach reaching past it.
    const host::Rect reach = game().findTarget("closeButtonClicked")->area;
    // Node sizes are in the panel's own units, tap areas in stage units, so the width is scaled
    // before they are compared.
    const double scale = panel.transformScale();
    // The reach is 1.6 times the art. For art 100 wide it is 160, the art begins 31.25 in and ends
    // at 131.25, which must be the panel's right edge.
    const Size art{reach.width / 1.6, reach.height / 1.6};
    EXPECT_NEAR(reach.x + art.width * (0.5 / 1.6 + 1), panel.transformX() + scale * panel.frame().width(), 1e-6);
    EXPECT_NEAR(reach.y + art.height * 0.5 / 1.6, panel.transformY(), 1e-6);

    lkGpuTextNode* timer = nullptr;
    for (lkGpuTextNode* text : panel.creations<lkGpuTextNode>()) {
        if (text->text().find("HEARTS FULL!") != std::string::npos) timer = text;
    }
    ASSERT_TRUE(timer);
    // Finds the first picture left of the timer that also passes the given test. It returns a
    // reference, so finding none has to throw.
    const auto beside = [&](auto&& touches) -> const lkGpuSpriteNode& {
        for (const lkGpuSpriteNode* picture : panel.creations<lkGpuSpriteNode>()) {
            if (picture->x() < timer->x() && touches(*picture)) return *picture;
        }
        throw std::runtime_error("nothing left of the timer");
    };
    if (isDragonSkin()) {
        // Twice the heart's width and half its height, level with it.
        const lkGpuSpriteNode& heart = beside([&](const lkGpuSpriteNode& picture) {
            return std::abs(picture.y() + picture.height() / 2 - (timer->y() + timer->height() / 2)) < 1e-6;
        });
        EXPECT_EQ(timer->fontSize(), 32);
        EXPECT_DOUBLE_EQ(timer->width(), 2 * heart.width());
        EXPECT_DOUBLE_EQ(timer->height(), heart.height() / 2);
    } else {
        // Half the countdown box, from two fifths across it.
        const lkGpuSpriteNode& box = beside([&](const lkGpuSpriteNode& picture) { return picture.y() == timer->y(); });
        EXPECT_DOUBLE_EQ(timer->width(), box.width() / 2);
        // For a box 200 wide the timer begins 80 in and is 100 wide, ending 20 before the box
        // does.
        EXPECT_DOUBLE_EQ(timer->height(), box.height());
        EXPECT_DOUBLE_EQ(timer->x(), box.x() + 0.4 * box.width());
    }
}

TEST(HeartCountdown, ShowsHoursOnlyWhenThereAreAnyAndNeverGoesBelowZero) {
    // Milliseconds are cut off, not rounded: 1,745,999 still reads 29:05 and not 29:06.
    EXPECT_EQ(countdownText((29 * 60 + 5) * 1000 + 999), "29:05");
    EXPECT_EQ(countdownText((3600 + 2 * 60 + 3) * 1000), "01:02:03");
    EXPECT_EQ(countdownText(-1500), "00:00");
}

} // namespace
} // namespace game
