/*
 * Takes Ann, Bob and Cy through the heart inbox, where friends ask for hearts and send gifts.
 * Requests are put straight on the local server or made in the game; the tests then open the inbox
 * and mostly check rows and send. Answering a row deletes its request on the server, and the
 * outcome shows in the captions, the heart count, the logged events and what the server still
 * holds. The list helpers read the open screen, so openInbox has to come before them.
 */
#include "game/gui/inbox/InboxListParts.h"
#include "game/gui/inbox/InboxMessageList.h"
#include "game/gui/inbox/InboxScreen.h"
#include "game/gui/inbox/InboxScrollBar.h"
#include "game/gui/inbox/InboxWindow.h"
#include "game/gui/inbox/LivesFullPopup.h"
#include "game/gui/inbox/UprightStrip.h"
#include "game/models/InboxMessage.h"
#include "lumenkit/plugins/gpu/nodes/lkGpuTextNode.h"
#include "support/SocialFixture.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Inbox : public support::SocialFixture {
protected:
    // The token decides whom the request is from. A failed ASSERT leaves only this helper, and the
    // test goes on.
    void sendToAnn(const Account& from, const char* kind, int count = 1) {
        const Record body{{"data", kind}, {"to", List{ann.id}}};
        for (int i = 0; i < count; ++i)
            ASSERT_EQ(server.call("POST", "/graph/me/apprequests", body, from.token).status, 200);
    }

    /// The kinds of the requests that the server holds for that player.
    Texts pendingFor(const Account& account) {
        const Value answer = server.call("GET", "/graph/me/apprequests", {}, account.token).json;
        Texts kinds;
        for (const Value& request : answer.get("data").list()) kinds.push_back(request.get("data").text());
        return kinds;
    }

    void openInbox() {
        tapWhenReady("inboxButtonClicked");
        // The screen can exist before its messages have come, so the wait covers the fetch too.
        // current is tested first because list dereferences it.
        await([] { return InboxScreen::current() && !list().isStarted("fetching"); });
    }

    void openAnnsInbox(int hearts) {
        openMapAs("Ann");
        setHearts(hearts);
        openInbox();
    }

    // Can only lower the count: a number at or above the present one changes nothing.
    static void setHearts(int hearts) {
        while (blob().lives() > hearts) user().takeHeart();
    }

    void sendAll() {
        tap("inboxCheckAllClicked");
        tap("inboxSendClicked");
        game().frames(10);
    }

    void tapRow(std::size_t index) {
        auto rows = drive::targets();
        std::erase_if(rows, [](const drive::Target& target) { return target.action != "inboxMessageToggled"; });
        game().tap(rows.at(index).area.center());
    }

    static InboxMessageList& list() { return InboxScreen::current()->messageList(); }
    static Point listMiddle() { return list().transform().localToGlobal(list().frame().center()); }

    static Texts captions() {
        Texts texts;
        for (const auto* name : onScreen<InboxListName>())
            texts.push_back(name->creations<lkGpuTextNode>().at(0)->text());
        return texts;
    }

    /// One character a row: x for checked.
    static std::string checks() {
        std::string marks;
        for (const InboxMessage* message : list().messages()) marks += message->checked ? 'x' : '.';
        return marks;
    }

    /// The heart events since the last call, each with the friend it names.
    Texts heartEvents() {
        Texts events;
        // Taking the events empties the record, so events of other kinds are dropped here too.
        for (const drive::Event& event : game().takeEvents()) {
            if (event.id == "heart_send") events.push_back("to " + event.data.get("to").text());
            if (event.id == "heart_use_gift") events.push_back("from " + event.data.get("from").text());
        }
        return events;
    }

    const Account bob = server.signUp("Bob van Berg");
    const Account cy = server.signUp("Cy");
};

TEST_P(Inbox, OnePlayerAsksTheOtherSendsAndTheFirstAcceptsTheHeart) {
    openMapAs("Ann");
    setHearts(0);
    tap("levelNodeClicked");
    awaitScreen("NoMoreHeartsScreen");
    tap("askClick");
    await([&] { return support::findText(stage(), "Bob van Berg"); });
    support::clickText(stage(), "Bob van Berg");
    support::clickText(stage(), "Send");
    await([&] { return pendingFor(bob) == Texts{"ask"}; });

    openMapAs("Bob van Berg");
    await([] { return user().unreadMessageCount() == 1; });
    openInbox();
    EXPECT_THAT(captions(), ElementsAre("Help Ann!"));
    tapRow(0);
    tap("inboxSendClicked");
    awaitText("Helped!");
    EXPECT_THAT(heartEvents(), ElementsAre("to " + ann.id));
    // The answered ask is gone from the server, and helping costs Bob none of his own five hearts.
    EXPECT_THAT(pendingFor(bob), IsEmpty());
    EXPECT_EQ(drive::hearts(), 5);

    openAnnsInbox(0);
    EXPECT_THAT(captions(), ElementsAre("From: Bob"));
    await([&] { return faces() == Texts{bob.id}; });
    sendAll();
    EXPECT_THAT(captions(), ElementsAre("Accepted!"));
    EXPECT_THAT(heartEvents(), ElementsAre("from " + bob.id));
    EXPECT_EQ(drive::hearts(), 1);

    pressBack();
    awaitMap();
    game().frames(10);
    EXPECT_EQ(user().unreadMessageCount(), 0);
}

TEST_P(Inbox, ListsEveryGiftAndEachAskerOnceHoweverOftenTheAnswerComes) {
    // Bob's two asks become one row, and the spare one is deleted on the server too. Gifts are not
    // merged, since each is worth a heart.
    sendToAnn(bob, "ask", 2);
    sendToAnn(bob, "gift", 2);
    openAnnsInbox(5);
    game().frames(5);
    EXPECT_THAT(captions(), ElementsAre("Help Bob!", "From: Bob", "From: Bob"));
    EXPECT_THAT(pendingFor(ann), ElementsAre("ask", "gift", "gift"));

    // The check mark has to outlive the refresh below, in which Bob's new ask is dropped as a
    // repeat and Cy's joins at the end.
    tapRow(1);
    sendToAnn(bob, "ask");
    sendToAnn(cy, "ask");
    facebook()->getRequests().refresh();
    game().frames(5);
    EXPECT_THAT(captions(), ElementsAre("Help Bob!", "From: Bob", "From: Bob", "Help Cy!"));
    EXPECT_EQ(checks(), ".x..");
    EXPECT_THAT(pendingFor(ann), ElementsAre("ask", "gift", "gift", "ask"));
}

TEST_P(Inbox, CheckAllIsOnOnlyUntilARowIsUnchecked) {
    sendToAnn(bob, "gift", 2);
    openAnnsInbox(5);
    tap("inboxCheckAllClicked");
    EXPECT_EQ(checks(), "xx");
    // Unchecking one row turns check-all off, so the next tap checks all rows again and only the
    // one after that clears them.
    tapRow(0);
    EXPECT_EQ(checks(), ".x");
    tap("inboxCheckAllClicked");
    EXPECT_EQ(checks(), "xx");
    tap("inboxCheckAllClicked");
    EXPECT_EQ(checks(), "..");
}

TEST_P(Inbox, GiftsBeyondFiveHeartsAreKeptAndThePopupHoldsTheInput) {
    sendToAnn(bob, "gift", 3);
    sendToAnn(cy, "ask");
    // Four hearts leave room for one of the three gifts. The other two stay on the server and in
    // the list, while Cy's ask is answered all the same.
    openAnnsInbox(4);
    sendAll();
    EXPECT_THAT(captions(), ElementsAre("Accepted!", "From: Bob", "From: Bob", "Helped!"));
    EXPECT_EQ(drive::hearts(), 5);
    EXPECT_THAT(pendingFor(ann), ElementsAre("gift", "gift"));
    EXPECT_THAT(pendingFor(cy), ElementsAre("gift"));

    ASSERT_TRUE(showsText("Lives full!"));
    // Neither the tap nor the back key may reach the inbox: no row gets checked and the screen
    // stays open.
    tapRow(1);
    pressBack();
    EXPECT_EQ(checks(), "....");

    // The close stays live while the sheet leaves: a second tap starts the slide over.
    game().takeSounds();
    tap("closeButtonClicked");
    game().seconds(0.25);
    game().tap(drive::Session::findTarget("closeButtonClicked").value().area.center());
    EXPECT_EQ(std::ranges::count(game().takeSounds(), "pieceSwapPosition"), 2);
    // This is 0.65 seconds after the first tap but 0.4 after the second. The popup is still there
    // now and gone at 0.6 after the second, so the slide is timed from the last tap.
    game().seconds(0.4);
    EXPECT_EQ(onScreen<LivesFullPopup>().size(), 1);
    game().seconds(0.2);
    EXPECT_THAT(onScreen<LivesFullPopup>(), IsEmpty());
    EXPECT_FALSE(showsText("Lives full!"));
    // The first row has been accepted and can no longer be checked; the second still holds a gift.
    tapRow(0);
    tapRow(1);
    EXPECT_EQ(checks(), ".x..");
}

TEST_P(Inbox, AFailedSendOrDeletionChangesNothingAndCanBeTriedAgain) {
    sendToAnn(bob, "gift");
    sendToAnn(cy, "ask");
    openAnnsInbox(2);
    server.answer("/graph/", {.status = 500});
    sendAll();
    EXPECT_THAT(captions(), ElementsAre("From: Bob", "Help Cy!"));
    // A failed send also clears the marks, so the retry has to check the rows again, which sendAll
    // does.
    EXPECT_EQ(checks(), "..");
    EXPECT_EQ(drive::hearts(), 2);
    EXPECT_THAT(heartEvents(), IsEmpty());

    server.recover();
    sendAll();
    EXPECT_THAT(captions(), ElementsAre("Accepted!", "Helped!"));
    EXPECT_EQ(drive::hearts(), 3);
}

TEST_P(Inbox, AGiftGivesExactlyOneHeartEvenIfTheInboxIsLeftAndOpenedAgainMeanwhile) {
    options.waitsForWork = false;
    sendToAnn(bob, "gift");
    openAnnsInbox(1);
    // The heart is given once the server has answered the deletion, so while DELETE is stalled the
    // count stays at 1 and the row at "Accepting...".
    server.stall("DELETE");
    for (int visit = 0; visit < 2; ++visit) {
        // The second visit finds the same gift still pending, yet sending it again must not cause
        // another deletion: one DELETE is counted at the end.
        if (visit > 0) openInbox();
        sendAll();
        EXPECT_THAT(captions(), ElementsAre("Accepting..."));
        tap("inboxBackClicked");
        awaitMap();
    }
    EXPECT_EQ(drive::hearts(), 1);

    server.recover();
    await([] { return drive::hearts() > 1; });
    EXPECT_EQ(drive::hearts(), 2);
    EXPECT_THAT(heartEvents(), ElementsAre("from " + bob.id));
    EXPECT_EQ(server.calls("DELETE"), 1);
}

TEST_P(Inbox, ALongListScrollsWithinItsWindowAndADragChecksNothing) {
    constexpr int rows = 30;
    sendToAnn(bob, "gift", rows);
    openAnnsInbox(5);
    InboxScrollBar& bar = *onScreen<InboxScrollBar>().at(0);
    UprightStrip& marker = *bar.creations<UprightStrip>().at(1);
    EXPECT_TRUE(bar.gpuTransform().visible());
    EXPECT_EQ(marker.transformY(), 4);

    const Point middle = listMiddle();
    game().press(middle);
    for (int step = 1; step <= 10; ++step) {
        // The finger goes up 200 in ten steps with a frame for each. The list follows and glides
        // on after the release, so it ends beyond -200.
        game().move(middle - Point{0, 20.0 * step});
        game().frames();
    }
    game().release(middle - Point{0, 200});
    game().seconds(5);
    EXPECT_LT(list().scrollY(), -200);
    EXPECT_EQ(checks(), std::string(rows, '.'));

    stage().turnWheel(middle, -10000);
    // Thirty rows of 134 with 29 gaps of 2 are 4078 high, so the furthest position is the list's
    // own height minus 4078.
    EXPECT_NEAR(list().scrollY(), list().frame().height() - (134 * rows + 2 * (rows - 1)), 1e-6);
    EXPECT_NEAR(bottomOf(marker), bar.frame().height() - 4, 1e-6);

    // The rows that have scrolled out lie behind the title.
    game().tap(list().transform().localToGlobal({200, -40}));
    // Only this last row may end up checked: the tap above the list's top edge must not reach a
    // row that has scrolled out there.
    tapRow(rows - 1);
    EXPECT_EQ(checks(), std::string(rows - 1, '.') + 'x');
}

TEST_P(Inbox, FitsEveryScreenAndKeepsItsLayoutWhenLaidOutAgain) {
    for (const Size size : {Size{640, 960}, Size{640, 1136}, Size{1080, 2340}}) {
        options.launch.stageSize = size;
        openAnnsInbox(5);
        InboxWindow& window = *onScreen<InboxWindow>().at(0);
        // A second layout has to give the same bounds; one that built on the first would shift or
        // grow the window.
        const Rect first = Piece(window).bounds();
        InboxScreen::current()->refreshLayout();
        EXPECT_EQ(Piece(window).bounds(), first);
        EXPECT_GE(window.frame().height(), 768);
        EXPECT_FALSE(onScreen<InboxScrollBar>().at(0)->gpuTransform().visible());

        // The corner of the close button that is nearest to the list.
        const Rect close = drive::Session::findTarget("inboxBackClicked").value().area;
        // From the centre, 0.2 to the left and 0.2 down is 30% across and 70% down the button.
        game().tap(close.center() + Point{-0.2 * close.width, 0.2 * close.height});
        awaitMap();
    }
}

TEST_P(Inbox, ShowsEveryNameWholeInItsBoxAndLettersTheGamesFontsLackInTheDevicesFont) {
    sendToAnn(server.signUp("Дмитрий Петров"), "ask");
    sendToAnn(server.signUp("Maximilianusalexander Longfellow"), "gift");
    sendToAnn(bob, "gift");
    openAnnsInbox(5);
    EXPECT_THAT(captions(), ElementsAre("Help Дмитрий!", "From: Maximilianusalexander", "From: Bob"));

    const auto parts = onScreen<InboxListName>();
    const lkGpuTextNode& latin = *parts.at(2)->creations<lkGpuTextNode>().at(0);
    for (const auto* part : parts) {
        const lkGpuTextNode& name = *part->creations<lkGpuTextNode>().at(0);
        SCOPED_TRACE(name.text());
        // Both sides are booleans: _sans is expected for the first row, the Cyrillic one, and for
        // no other.
        EXPECT_EQ(name.field().style().fontName == "_sans", part == parts.at(0));
        // Every row is compared with the short Bob row, so a long name may not get smaller
        // letters.
        EXPECT_EQ(name.fontSize(), latin.fontSize());
        const Rect letters = name.bounds();
        EXPECT_TRUE(letters.x >= 0 && letters.y >= 0 && letters.right() <= name.width() &&
                    letters.bottom() <= name.height());
    }
}

TEST_P(Inbox, OffersASignInUntilOneSucceeds) {
    sendToAnn(bob, "gift");
    openMapAs("Ann", false);
    openInbox();
    EXPECT_FALSE(drive::Session::findTarget("inboxSendClicked"));

    tap("socialConnectClicked");
    support::clickText(stage(), "Cancel");
    awaitText("Please try again later.");
    // Closes the failure popup; the connect button must still be there for a second try.
    pressBack();

    tap("socialConnectClicked");
    support::fillInSignIn(stage(), "Ann", support::LocalServices::password);
    awaitText("Connected to Facebook!");
    tap("closeButtonClicked");
    awaitText("From: Bob");
    EXPECT_TRUE(drive::Session::findTarget("inboxSendClicked"));
    EXPECT_FALSE(drive::Session::findTarget("socialConnectClicked"));
}

INSTANTIATE_TEST_SUITE_P(Skins, Inbox, support::bothSkins);

} // namespace
} // namespace game
