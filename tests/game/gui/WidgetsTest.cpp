/*
 * Tests single widgets on an otherwise empty screen: buttons, the inbox icons, stars, avatar
 * portraits and the dragon. Widgets are created by the bench screen, driven by taps, messages or
 * direct calls, and judged by the art's current animation, the sounds taken and the bench's count
 * of clicks. A second fixture compares pictures painted ahead with the same ones painted when
 * needed, pixel by pixel, and therefore starts the game itself with drawing on. Time moves just
 * when a test runs frames or seconds, so a short wait can look into the middle of an animation.
 */
#include <ranges>

#include "game/User.h"
#include "game/core/Blob.h"
#include "game/gui/StarWidget.h"
#include "game/gui/avatars/AvatarPortrait.h"
#include "game/gui/avatars/DragonAvatarPortraitWidget.h"
#include "game/gui/avatars/DragonAvatarWidget.h"
#include "game/gui/buttons/ButtonInbox.h"
#include "game/gui/buttons/NavButtons.h"
#include "game/gui/global/StarBanner.h"
#include "game/gui/inbox/InboxHeader.h"
#include "game/gui/inbox/UnreadIcon.h"
#include "game/gui/map/MapScreen.h"
#include "game/models/InboxMessage.h"
#include "host/display/clip/TimelineClip.h"
#include "host/gpu/Page.h"
#include "host/gpu/Texture.h"
#include "lumenkit/lkScreen.h"
#include "lumenkit/plugins/gpu/lkGpuScene.h"
#include "lumenkit/plugins/gpu/nodes/lkGpuAnimatedSpriteNode.h"
#include "lumenkit/plugins/gpu/nodes/lkGpuSpriteNode.h"
#include "lumenkit/plugins/gpu/nodes/lkGpuTextNode.h"
#include "lumenkit/render/lkScene.h"
#include "lumenkit/render/nodes/lkAnimatedSpriteNode.h"
#include "support/GameFixture.h"
#include "support/Pictures.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::Ge;
using testing::HasSubstr;
using testing::IsEmpty;

/// An empty screen to put one widget on.
class Bench final : public lkScreen {
public:
    // Buttons name their callback by text, so the method is registered under the name that the
    // tests pass to setupCallback.
    static void declare(Type<Bench>& type) { type.action("pressed", &Bench::pressed); }

    int clicks = 0;

private:
    void onCreate() override { attachToLayer("mid"); }
    void pressed() { ++clicks; }
};

class Widgets : public support::SkinFixture {
protected:
    // The wait lets the change of screen finish, and its sounds are thrown away so that a test
    // hears its own widget alone.
    void SetUp() override {
        startOnMap();
        user().changeScreen<Bench>();
        game().seconds(1);
        game().takeSounds();
    }

    // The cast is to a reference, so it throws if another screen is showing.
    static Bench& bench() { return dynamic_cast<Bench&>(*lk::flow().currentScreen()); }
    static lkGpuAnimatedSpriteNode& artOf(lkWidget& widget) {
        return *widget.creations<lkGpuAnimatedSpriteNode>().at(0);
    }
    // The clip is the content of the first animated node in the display tree, whereas artOf looks
    // in the GPU tree.
    static host::TimelineClip& clipOf(lkWidget& renderer) {
        return dynamic_cast<host::TimelineClip&>(*renderer.creations<lkAnimatedSpriteNode>().at(0)->content());
    }

    /// How many bites the portrait begins in that time.
    int bitesIn(AvatarPortrait& portrait, double seconds) {
        const host::TimelineClip& clip = clipOf(*portrait.creations<DragonAvatarPortraitWidget>().at(0));
        int bites = 0;
        bool biting = false;
        // Steps one frame at a time, at 60 to the second, since a longer step could jump over a
        // short bite.
        for (int frame = 0; frame < seconds * 60; ++frame) {
            game().frames();
            const bool now = clip.currentLabel().starts_with("bite");
            // Counts the change into a bite, not each frame of it: bite, bite, idle, bite gives 2.
            // The exchange is skipped when no bite is showing, so the next line has to clear the
            // flag.
            bites += now && !std::exchange(biting, now);
            biting = now;
        }
        return bites;
    }
};

INSTANTIATE_TEST_SUITE_P(Skins, Widgets, support::bothSkins);

TEST_P(Widgets, aButtonSoundsOnThePressAndLooksPressedALittleLonger) {
    auto& button = bench().create<ButtonNavPlay>();
    const Point on{50, 50};
    // Without a callback the button must stay silent.
    game().tap(on);
    EXPECT_THAT(game().takeSounds(), IsEmpty()) << "it is not set up yet";

    button.setupCallback("pressed");
    game().press(on);
    // The sound is already there before the release, while the click is counted after it.
    EXPECT_THAT(game().takeSounds(), ElementsAre("buttonClick"));
    game().release(on);
    game().seconds(0.2);
    EXPECT_EQ(bench().clicks, 1);

    // A new press cancels the return that was on its way.
    game().press(on);
    game().seconds(0.5);
    EXPECT_EQ(artOf(button).currentAnimation(), "down");
    // Leaving the button before letting go gives no click, but its look must still return to "up".
    game().move({600, 900});
    game().release({600, 900});
    game().seconds(0.3);
    EXPECT_EQ(artOf(button).currentAnimation(), "up");
    EXPECT_EQ(bench().clicks, 1);

    button.disallow();
    game().takeSounds();
    // A disallowed button neither sounds, nor changes its look, nor calls back.
    game().tap(on);
    EXPECT_EQ(artOf(button).currentAnimation(), "up");
    EXPECT_THAT(game().takeSounds(), IsEmpty());
    EXPECT_EQ(bench().clicks, 1);
}

TEST_P(Widgets, aCloseButtonTakesPressesAroundItsArt) {
    auto& close = bench().create<ButtonClose>();
    close.setupCallback("pressed").setTransformPosition(100, 100);
    bench().refreshLayout();
    // For art 60 wide the reach is 18: the first tap at 80 is just outside it and the second at 84
    // just inside.
    const double reach = 0.3 * close.frame().width();
    game().tap(Point{100 - reach - 2, 120});
    EXPECT_EQ(bench().clicks, 0);
    game().tap(Point{100 - reach + 2, 120});
    EXPECT_EQ(bench().clicks, 1);
}

TEST_P(Widgets, onlyTheCakeSkinHasWallpaperBehindItsScreens) {
    const host::SceneObject& layer = *lk::gpuScene()->getLayer("back")->content();
    // A layer with nothing in it has no height, which is what the dragon skin must show.
    EXPECT_DOUBLE_EQ(layer.height(), isCakeSkin() ? lk::scene().height() : 0);
}

TEST_P(Widgets, theInboxIconShowsItsBadgeOnlyWithUnreadMessages) {
    auto& icon = *bench().create<ButtonInbox>().creations<UnreadIcon>().at(0);
    EXPECT_THAT(drive::texts(), IsEmpty());
    EXPECT_EQ(artOf(icon).currentAnimation(), "none");

    blob().setUnreadMessageCount(12);
    // The icon does not watch the blob; it takes the new count when this message is sent.
    shout(msg::unreadMessageCountRefreshed);
    EXPECT_THAT(drive::texts(), ElementsAre("12"));
    EXPECT_EQ(artOf(icon).currentAnimation(), "some");
}

// The header's envelope has looks of its own names, and follows the count only on a refresh of the messages.
TEST_P(Widgets, theInboxHeaderShowsItsEnvelopeFullOnlyWithUnreadMessages) {
    if (!isCakeSkin()) GTEST_SKIP() << "the dragon header has no envelope";
    auto& icon = *bench().create<InboxHeader>().creations<UnreadIcon>().at(0);
    EXPECT_EQ(artOf(icon).currentAnimation(), "empty");

    blob().setUnreadMessageCount(12);
    // A different message from the one the inbox icon answers to above, and the header is tested
    // on this one.
    shout(msg::messageRefresh);
    EXPECT_EQ(artOf(icon).currentAnimation(), "full");
}

// The envelope has no size until it shows a look, so a count placed before that lands off the badge.
TEST_P(Widgets, theUnreadCountSitsOnTheEnvelopesBadge) {
    // Set before the widgets are made, so the count is known from the start and the placing is
    // what is tested.
    blob().setUnreadMessageCount(6);
    std::vector<UnreadIcon*> icons{bench().create<ButtonInbox>().creations<UnreadIcon>().at(0)};
    // The header has an envelope in the cake skin alone, so the dragon skin checks one icon.
    if (isCakeSkin()) icons.push_back(bench().create<InboxHeader>().creations<UnreadIcon>().at(0));
    shout(msg::messageRefresh);
    bench().refreshLayout();

    // The badge's centre on art of 129 by 143. For an envelope 258 wide in the cake skin, the
    // count is centred 110 / 129 * 258 = 220 from its left edge.
    const Point badge = isCakeSkin() ? Point{110, 20} : Point{108, 24};
    for (UnreadIcon* icon : icons) {
        const lkGpuAnimatedSpriteNode& envelope = artOf(*icon);
        const lkGpuTextNode& count = *icon->creations<lkGpuTextNode>().at(0);
        // With a width of zero the count would be expected at the envelope's own corner and prove
        // nothing.
        ASSERT_GT(envelope.width(), 0);
        EXPECT_EQ(count.text(), "6");
        EXPECT_NEAR(count.x() + count.width() / 2, envelope.x() + badge.x / 129 * envelope.width(), 0.01);
        EXPECT_NEAR(count.y() + count.height() / 2, envelope.y() + badge.y / 143 * envelope.height(), 0.01);
        EXPECT_EQ(icon->frame().size(), envelope.size());
    }
}

TEST_P(Widgets, aStarPopsOnlyWhenNewlyAchieved) {
    auto& star = bench().create<StarWidget>();
    // Returns the scale 0.3 seconds after the call and then waits another 0.4, so that a pop is
    // over before the next call.
    const auto scaleAfterAchieving = [&] {
        star.setAchieved(true);
        game().seconds(0.3);
        const double scale = artOf(star).scaleX();
        game().seconds(0.4);
        return scale;
    };
    star.setAchieved(false);
    // The first call catches the star enlarged in mid-pop. The second finds it already achieved,
    // so it stays at 1.
    EXPECT_NEAR(scaleAfterAchieving(), 1.8, 0.05);
    EXPECT_DOUBLE_EQ(scaleAfterAchieving(), 1);
}

TEST_P(Widgets, aBannerCountsTheLevelsStars) {
    blob().setLevelHighScore("1", 9999999);
    auto& banner = bench().create<StarBanner>();
    banner.setup("1");
    // Level 2 has no score. Its banner must add no sound, so the three heard below belong to the
    // three stars of level 1.
    bench().create<StarBanner>().setup("2");
    game().seconds(1);
    EXPECT_THAT(game().takeSounds(), ElementsAre("matchesBreak1", "matchesBreak1", "matchesBreak1"));
    EXPECT_EQ(artOf(banner).currentAnimation(), "banner3Star");
}

TEST_P(Widgets, aPortraitBitesAfterAWinAndIdlesAfterALoss) {
    auto& portrait = bench().create<AvatarPortrait>();
    portrait.bigPortrait();
    // The size is chosen before the setup, which builds the portrait at that size.
    portrait.setup("avatar2");
    portrait.win();
    // The skins bite at different rates: one bite within eight seconds for the cake, at least two
    // for the dragon.
    EXPECT_THAT(bitesIn(portrait, 8), isCakeSkin() ? testing::Matcher<int>(1) : testing::Matcher<int>(Ge(2)));

    // Lost in the pause between two bites.
    portrait.setup("avatar2");
    game().seconds(2);
    portrait.lose();
    EXPECT_EQ(bitesIn(portrait, 8), 0);

    portrait.sidePortrait();
    portrait.setup("no such avatar");
    // An unknown avatar must still leave a portrait that can be stepped through, without any bite.
    EXPECT_EQ(bitesIn(portrait, 1), 0);
}

// Unlike Widgets, this does not start the game in SetUp, because the tests must turn drawing on
// before they launch.
class Portraits : public support::SkinFixture {
protected:
    using Preset = void (*)(AvatarPortrait&);
    /// The picture of a still portrait of that avatar at the size that the preset gives.
    host::Bitmap portraitOf(std::string_view avatarID, Preset preset) {
        user().changeScreen<Bench>();
        game().seconds(1);
        auto& portrait = dynamic_cast<Bench&>(*lk::flow().currentScreen()).create<AvatarPortrait>();
        preset(portrait);
        portrait.setup(avatarID);
        // Holds the portrait still. A moving one would differ from call to call, and the exact
        // comparison of pixels would fail.
        portrait.pose();
        game().frames(2);
        auto& picture = *portrait.creations<DragonAvatarPortraitWidget>().at(0)->creations<lkGpuSpriteNode>().at(0);
        // Follows the sprite to the page that its texture lies on, so the painted pixels are
        // compared and not the scaled result on the screen.
        return picture.image().texture()->page()->pixels();
    }
};
INSTANTIATE_TEST_SUITE_P(Skins, Portraits, support::bothSkins);

TEST_P(Portraits, thosePaintedAheadMatchThosePaintedOnTheSpot) {
    options.draws = true;
    launch();
    // The play button can be tapped once loading is done, so the test does not begin before that.
    ASSERT_TRUE(game().runUntil([] { return drive::Session::findTarget("mainPlayClicked").has_value(); }));
    // The level sheet's centre, and the results.
    const std::pair<std::string_view, Preset> presets[] = {
        {"centre", [](AvatarPortrait& portrait) { portrait.centerPortrait(); }},
        {"big", [](AvatarPortrait& portrait) { portrait.bigPortrait(); }},
    };
    // The results show the avatar that plays.
    const std::string avatar = blob().peekCurrentAvatar();
    // These are painted first, before anything is prepared, so that they can serve as the measure
    // for the second round.
    std::vector<host::Bitmap> onTheSpot;
    for (const auto& [name, preset] : presets) {
        onTheSpot.push_back(portraitOf(avatar, preset));
        // Two blank pictures would be equal as well, so the first ones must show something.
        EXPECT_GT(support::paintedArea(onTheSpot.back()).width, 100) << name;
    }

    user().changeScreen<MapScreen>();
    // As a level does for its results.
    AvatarPortrait::prepareBig(avatar);
    // Gives the painting ahead time to finish before the portraits are asked for again.
    game().seconds(1);
    for (std::size_t index = 0; index < std::size(presets); ++index) {
        const host::Bitmap ahead = portraitOf(avatar, presets[index].second);
        // Equality is exact here, with no tolerance for colour.
        EXPECT_TRUE(std::ranges::equal(ahead.pixels(), onTheSpot[index].pixels())) << presets[index].first;
    }
}

TEST_P(Portraits, theDragonsFirePaintedAheadMatchesTheFireDrawnOnTheSpot) {
    options.draws = true;
    launch();
    ASSERT_TRUE(game().runUntil([] { return drive::Session::findTarget("mainPlayClicked").has_value(); }));
    user().changeScreen<Bench>();
    auto& bench = dynamic_cast<Bench&>(*lk::flow().currentScreen());
    auto& ahead = bench.create<DragonAvatarWidget>().setup("avatar1", 324, 512);
    // The last argument turns painting ahead off, and everything else is the same, so any
    // difference comes from it.
    auto& onTheSpot = bench.create<DragonAvatarWidget>().setup("avatar1", 324, 512, false);
    const auto clipOf = [](lkWidget& dragon) -> const host::TimelineClip& {
        return dynamic_cast<host::TimelineClip&>(*dragon.creations<lkAnimatedSpriteNode>().at(0)->content());
    };
    const auto shown = [](DragonAvatarWidget& dragon) -> const host::Bitmap& {
        return dragon.creations<lkGpuSpriteNode>().at(0)->image().texture()->page()->pixels();
    };
    // The pixels that differ, once both show a whole frame of the fire.
    const auto differing = [&]() -> std::optional<int> {
        const host::Bitmap &painted = shown(ahead), &drawn = shown(onTheSpot);
        // Pictures of different sizes cannot be compared yet, so the frame is left out and does
        // not count as a failure.
        if (painted.width() != drawn.width() || painted.height() != drawn.height()) return {};
        // A page left with its size but no pixels would go on showing the frame before.
        if (painted.pixels().size() != drawn.pixels().size()) return static_cast<int>(drawn.pixels().size());
        return static_cast<int>(
            std::ranges::count_if(std::views::iota(std::size_t{0}, painted.pixels().size()),
                                  [&](std::size_t i) { return painted.pixels()[i] != drawn.pixels()[i]; }));
    };
    const auto compareFire = [&](int frames) {
        int compared = 0;
        for (int frame = 0; frame < frames; ++frame) {
            game().frames();
            // Frames before and after the fire are passed over; just the fire itself is compared.
            if (!clipOf(ahead).currentLabel().starts_with("fire")) continue;
            // The two dragons must be on the same frame, or their pixels could differ for that
            // reason alone. A failure here leaves this lambda, not the whole test.
            ASSERT_EQ(clipOf(ahead).currentFrame(), clipOf(onTheSpot).currentFrame());
            // Tests whether there is a count at all: a count of 0 enters the branch and is the
            // result hoped for.
            if (const std::optional<int> count = differing()) {
                EXPECT_EQ(*count, 0) << "frame " << clipOf(ahead).currentFrame();
                ++compared;
            }
        }
        // At least five frames must really have been compared, as otherwise a run that skipped
        // them all would pass.
        EXPECT_GT(compared, 4);
    };
    // Its idle frames are painted first, and then those that an attack starts at.
    game().seconds(4);
    // Both are started without a frame in between, which keeps their clips in step.
    ahead.goAttack();
    onTheSpot.goAttack();
    compareFire(20);
    // The other way into the attack, tried on the same two dragons with another 20 frames.
    ahead.goAttackFrame();
    onTheSpot.goAttackFrame();
    compareFire(20);
}

TEST_P(Widgets, theDragonFlapsAgainAfterAnAttackAndLeavesItsClipToTheNext) {
    auto& dragon = bench().create<DragonAvatarWidget>().setup("avatar1", 324, 512);
    // Keeps the clip's address, which is compared at the end to see which dragon holds that clip.
    const host::TimelineClip* clip = &clipOf(dragon);
    dragon.goAttackFrame();
    game().frames(5);
    EXPECT_EQ(clip->currentLabel(), "fire_begin");
    game().seconds(5);
    // After the attack the idle sounds are heard again, in this order and with no others between
    // them.
    EXPECT_THAT(game().takeSounds(), ElementsAre("idle2", "idle1"));

    // The first dragon is still using its clip, so a second one of the same kind must get another.
    // Once the first is released, the third takes that clip over.
    EXPECT_NE(&clipOf(bench().create<DragonAvatarWidget>().setup("avatar1", 324, 512)), clip);
    dragon.release();
    EXPECT_EQ(&clipOf(bench().create<DragonAvatarWidget>().setup("avatar1", 324, 512)), clip);
}

using Clips = support::GameFixture;

TEST_F(Clips, aBrokenClipIsReportedAndPlayGoesOn) {
    // The tag is cut short, so the clip cannot be parsed. It is replaced before the level starts
    // and loads it.
    replaceAppFile("clips/Dragon1RedYellow.xml", "<clip");
    startLevel("2");
    // Exactly one error is expected, and it names the clip. Getting here at all shows that the
    // level started in spite of it.
    EXPECT_THAT(game().takeErrors(), ElementsAre(HasSubstr("Dragon1RedYellow")));
}

} // namespace
} // namespace game
