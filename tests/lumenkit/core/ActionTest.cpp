/*
 * Clicks, keys and touches go in through the simulated host, reach an action owned by a Button,
 * and come out as words in Trace. The fixture puts a sprite filled from 0 to 100 on both axes on
 * the app's root and binds the Button's action to the method name go. Trace::take empties the text
 * as it returns it, so an expectation covers just the calls since the take before it. The
 * permission tests skip the input and ask or perform the action directly.
 */
#include "host/display/Sprite.h"
#include "lumenkit/Trace.h"
#include "lumenkit/core/lkKeyDownAction.h"
#include "lumenkit/core/lkSwipeAction.h"
#include "lumenkit/lkUser2.h"
#include "lumenkit/render/lkScene.h"
#include "support/AppFixture.h"

namespace lumenkit {
namespace {

struct Button : lkActor {
    static void declare(Type<Button>& type) {
        // Actions find their owner's methods by these texts: go for the perform, go_complete after
        // the scripts, and watched_permissionChange once a test rebinds the action to watched.
        type.action("go", &Button::go);
        type.action("go_complete", &Button::complete);
        type.action("watched_permissionChange", &Button::refreshed);
    }
    void go(lkAction& performed) {
        Trace::note(name() + "go");
        // Steps reads this entry, so script+info in a trace shows that the owner ran first and
        // that the same info reaches the scripts.
        performed.info["left"] = "+info";
        if (leaves) release();
    }
    void complete() { Trace::note(name() + "done"); }
    void refreshed(const lkAction& changed) { Trace::note(changed.allowed() ? "on" : "off"); }

    Auto<lkClickAction> action{"go"};
    bool leaves = false;
};

struct Steps : IScript {
    void onRun(const lkAction& action) { Trace::note("script" + action.info.get("left").text()); }
};

struct Actions : support::AppFixture {
    Actions() {
        area->graphics().beginFill({0, 0});
        area->graphics().drawRect({0, 0, 100, 100});
        app.root().addChild(area);
    }

    template <class Action>
    Action& make() {
        return static_cast<Action&>(button.create<Action>().setupCallback("_go"));
    }

    std::shared_ptr<host::Sprite> area = std::make_shared<host::Sprite>();
    Button& button = lk::create<Button>();
    lkClickAction& action = button.action;
    PermissionRules& rules = lk::user().permissions();
};

TEST_F(Actions, AClickCallsOwnerRecipientsScriptsThenCompletions) {
    Button& recipient = lk::create<Button>();
    recipient.setName("r.");
    action.setup(*area).pushScript<Steps>().pushRecipient(recipient);
    // This point lies outside the 100 wide area and must add nothing; the next one lies inside.
    click({200, 50});
    click({50, 50});
    EXPECT_EQ(Trace::take(), "go r.go script+info done r.done");
    EXPECT_TRUE(action.info.empty());
}

TEST_F(Actions, ActionMethodsAreCalledByNameOnlyWithAnAction) {
    EXPECT_TRUE(button.hasActionMethod("go"));
    EXPECT_FALSE(button.hasActionMethod("stop"));
    button.applyActionMethod("go", {reference(action)});
    button.applyActionMethod("go", {1});
    button.applyActionMethod("stop", {reference(action)});
    EXPECT_EQ(Trace::take(), "go");
    EXPECT_EQ(action.info.get("left").text(), "+info");
}

TEST_F(Actions, NothingMoreIsCalledOnceTheOwnerReleasesItself) {
    action.setup(*area).delayPerform().pushScript(&Steps::onRun).allow();
    // Read before the click, since the action is released along with its button and the rule kept
    // under this key must vanish too.
    const std::string key = action.specificID();
    button.leaves = true;
    click({50, 50});
    EXPECT_EQ(Trace::take(), "");
    frames(1);
    EXPECT_EQ(Trace::take(), "go");
    EXPECT_FALSE(rules.hasSpecific(key));
}

// Each step adds a narrower rule that overrules the one before: the flag beats the default, the
// action name beats the flag, and allow on the action itself beats the name.
TEST_F(Actions, TheMostSpecificRuleWins) {
    action.flag("menu").id("7");
    rules.setDefaultPermission(false);
    EXPECT_EQ(action.disallowReason(), "default is false");
    rules.allowFlag("menu");
    EXPECT_TRUE(action.allowed());
    rules.disallowAction("go");
    EXPECT_FALSE(action.perform());
    EXPECT_EQ(action.disallowReason(), "go action is disallowed");
    action.allow();
    EXPECT_TRUE(action.perform());
}

// The second perform in a frame is refused; a system action neither uses up that one turn nor
// needs it, and an additional allowance or a new frame gives another.
TEST_F(Actions, OneRunsInAFrameButSystemActionsDoNotCount) {
    lkAction& system = make<lkAction>().system();
    EXPECT_TRUE(system.perform());
    EXPECT_TRUE(action.perform());
    EXPECT_FALSE(action.perform());
    EXPECT_TRUE(system.perform());
    lk::user().allowAdditionalActionThisFrame();
    EXPECT_TRUE(action.perform());
    frames(1);
    EXPECT_TRUE(action.perform());
}

// The tile rule stays unheard because the action carries just the menu flag; of the five rule
// calls three are noted.
TEST_F(Actions, AnOwnerHearsOnlyTheRuleChangesThatConcernItsAction) {
    action.setupCallback("watched").flag("menu");
    rules.disallowFlag("tile");
    rules.disallowFlag("menu");
    action.allow();
    rules.allowSpecific("watched_0");
    rules.resetPermissions();
    EXPECT_EQ(Trace::take(), "off on on");
}

TEST_F(Actions, AnOverrideStacksFreshRulesWhileItLives) {
    lkUser2& user = lk::create<lkUser2>();
    user.permissions().setDefaultPermission(false);
    auto& override = button.create<lkPermissionsOverride>();
    EXPECT_TRUE(action.allowed());
    override.release();
    EXPECT_EQ(action.disallowReason(), "default is false by lkPermissionState \"root\"");
}

TEST_F(Actions, KeysAndTapCodes) {
    make<lkKeyDownAction>().setup('A').system();
    host.stage().pressKey('B');
    host.stage().pressKey('A');
    EXPECT_EQ(Trace::take(), "go done");

    make<lkTapCodeAction>().setup("21").system();
    for (const int fingers : {1, 3, 2, 1, 1}) {
        // All fingers go down before one lifts, so they make one tap. The counts 1, 3, 2, 1, 1
        // hold the code 21 once, and the last 1 must not fire it again.
        for (int id = 0; id < fingers; ++id) host.stage().beginTouch(id, {300, 300});
        for (int id = 0; id < fingers; ++id) host.stage().endTouch(id, {300, 300});
    }
    EXPECT_EQ(Trace::take(), "go done");
}

TEST_F(Actions, ASwipeIsQuickLongAndStraight) {
    lkSwipeAction& swipe = *make<lkSwipeAction>().setup(*area, lkSwipeAction::SWIPE_RIGHT);
    const double far = std::ceil(swipe.minSwipeDist) + 1;
    // The first stroke fires and each other one breaks a single condition: length, direction, time
    // or straightness. For a minimum of 28.8, far is 30 and far - 2 is 28, so the two lengths lie
    // just either side of it.
    const struct {
        Point stroke;
        double time;
        bool fires;
    } cases[] = {{{far, 0}, 0.1, true},
                 {{far - 2, 0}, 0.1, false},
                 {{-far, 0}, 0.1, false},
                 {{far, 0}, 0.9, false},
                 {{far, swipe.leeway + 1}, 0.1, false}};
    for (const auto& [stroke, time, fires] : cases) {
        const Point start{90, 50};
        host.stage().pressPointer(start);
        seconds(time);
        host.stage().movePointer(start + stroke);
        host.stage().releasePointer(start + stroke);
        EXPECT_EQ(Trace::take(), fires ? "go done" : "") << stroke.x << ',' << stroke.y << " in " << time;
    }

    EXPECT_EQ(make<lkSwipeAction>().setup(*area, "sideways"), nullptr);
    EXPECT_EQ(takeErrors().size(), 1U);
}

TEST_F(Actions, ASwipeMeasuresInDotsPerInchAndPutsItsFirstDistancesBackWhenPooled) {
    lkSwipeAction& swipe = make<lkSwipeAction>();
    EXPECT_DOUBLE_EQ(swipe.minSwipeDist, 0.3 * lk::scene().dpi());
    EXPECT_DOUBLE_EQ(swipe.leeway, 0.25 * lk::scene().dpi());
    swipe.release();
    // The object is still readable after its release; it must already hold the class's first
    // values, not the ones worked out from the dpi.
    EXPECT_EQ(swipe.minSwipeDist, 50);
    EXPECT_EQ(swipe.leeway, 150);
}

} // namespace
} // namespace lumenkit
