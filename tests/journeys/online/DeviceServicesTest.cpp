/*
 * Tests what the game does with the services around it: ads, the rating dialog, notifications,
 * analytics, profile pictures and Facebook requests. Most tests drive the game and then read what
 * the local server received, through its call counts and logs. Time matters in many of them: game
 * seconds drive ads and retries, and the wall clock drives hearts and notifications. The last test
 * runs without a server, on the settings the game ships with.
 */
#include "game/User.h"
#include "lumenkit/plugins/facebook/LoadFacebookProfilePicture.h"
#include "lumenkit/plugins/gpu/textures/lkGpuTextureLibrary.h"
#include "support/OnlineFixture.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class DeviceServices : public support::OnlineFixture {
protected:
    void click(const std::string& text) {
        support::clickText(game().host().stage(), text);
        // A few frames let the game act on the click before the caller checks the result.
        game().frames(3);
    }
    /// The fields of the newest event of that id that the backend received.
    Value logged(std::string_view id) {
        // Gives the event time to reach the server. The loop runs from the oldest to the newest
        // and overwrites, so the last match wins; with no match the result isn't a record.
        game().frames(2);
        Value found;
        for (const Record& event : server.log("event")) {
            if (event.get("name") == id) found = event.get("data");
        }
        return found;
    }
};

TEST_F(DeviceServices, AnAdComesBeforeTheMapFromTheSecondPlayOn) {
    // The first play goes straight to the map; only the second launch has an ad before it.
    startOnMap();
    launch();
    tap("mainPlayClicked");
    awaitText("Advertisement");
    // The ad stays until it is closed; it doesn't end by itself in these seconds.
    game().seconds(5);
    EXPECT_EQ(drive::currentScreen(), "AdScreen");

    const int fetched = server.calls("/ads/interstitial");
    click("Close");
    awaitScreen("MapScreen");
    EXPECT_EQ(logged("ad_shown").get("location"), "start_game");
    // Closing an ad fetches the next one, so that it is ready in time.
    EXPECT_EQ(server.calls("/ads/interstitial"), fetched + 1);
}

TEST_F(DeviceServices, AdsThatFailedToLoadAreSkippedAndTriedAgainOnce) {
    // The ad itself is answered, but its picture can't be decoded, which must count as a failed
    // load.
    server.answer("house.png", {.body = "no picture"});
    startOnMap();
    game().seconds(100);
    EXPECT_EQ(server.calls("/ads/interstitial"), 4);
    user().changeToAdScreen("close_inbox");
    // With no ad loaded the ad screen still appears, but it goes on to the map by itself and
    // triggers another round of loading.
    awaitScreen("AdScreen");
    awaitScreen("MapScreen");
    EXPECT_EQ(server.calls("/ads/interstitial"), 8);

    server.recover();
    // The next round of loading begins between 175 and 185 seconds after the server has recovered.
    game().seconds(175);
    EXPECT_EQ(server.calls("/ads/interstitial"), 8);
    game().seconds(10);
    EXPECT_EQ(server.calls("/ads/interstitial"), 12);
    user().changeToAdScreen("close_inbox");
    awaitText("Advertisement");
}

TEST_F(DeviceServices, TheRatingDialogReportsEachAnswerAndRespectsANo) {
    launchOn("phone");
    // Pairs the button with the answer reported for it; the entry without a button uses the back
    // key. The refusal has to come last, as the dialog isn't offered again after it.
    const std::pair<const char*, const char*> answers[] = {
        {"", "canceled"}, {"rate_later", "later"}, {"rate_now", "rated"}, {"rate_no", "declined"}};
    for (const auto& [button, response] : answers) {
        shout(msg::rateAppOpportunity, response);
        awaitText(copy("rate_message"));
        *button ? click(copy(button)) : pressBack();
        EXPECT_EQ(logged("rate_offer").get("response"), response);
    }
    // Of the four answers only "rate_now" opens the store page, and it does so once.
    EXPECT_THAT(game().host().openedUrls(), ElementsAre(HasSubstr("id=app.com.velbrook.bmehd")));

    // The refusal has to outlast a restart, so the dialog must stay away on a new launch too.
    launchOn("phone");
    shout(msg::rateAppOpportunity, "another moment");
    game().frames(3);
    EXPECT_FALSE(showsText(copy("rate_message")));
}

TEST_F(DeviceServices, ANotificationCallsThePlayerBackWhenTheHeartsAreFull) {
    launchOn("phone");
    host::HeadlessHost& phone = game().host();
    // Takes the time in hearts: 1.1 is a little more than one heart needs to come back.
    const auto waitForHearts = [&](double hearts) {
        phone.skipWallClock(hearts * Globals::NEW_LIFE_REFRESH);
        game().frames(2);
    };
    user().takeHeart();
    leaveAndReturn();
    // By now the missing heart is back, so a notification that had not been cancelled would have
    // appeared.
    waitForHearts(1.1);
    EXPECT_EQ(phone.notification(), "") << "coming back cancels it";

    user().takeHeart();
    user().takeHeart();
    phone.deactivate();
    // Two hearts are missing, which takes two periods: at 1.9 nothing has appeared, and at 2.1 the
    // notification is there.
    waitForHearts(1.9);
    EXPECT_EQ(phone.notification(), "");
    waitForHearts(0.2);
    EXPECT_EQ(phone.notification(), copy("lives_refilled_push_copy"));

    phone.selectNotification();
    EXPECT_TRUE(logged("notification_tapped").isRecord());
    EXPECT_EQ(phone.notification(), "");
    EXPECT_EQ(drive::hearts(), Globals::MAX_HEARTS);
}

TEST_F(DeviceServices, AnalyticsHasOneSessionForEachSpellInTheForeground) {
    launchOn("phone");
    game().host().deactivate();
    game().frames(2);
    game().host().activate();
    game().frames(2);

    std::vector<std::string> sessions;
    for (const Record& event : server.log("analytics")) {
        // Other analytics events are passed over; only the order of starts and ends matters here.
        if (event.get("name").text().starts_with("session_")) sessions.push_back(event.get("name").text());
    }
    EXPECT_THAT(sessions, ElementsAre("session_start", "session_end", "session_start"));
}

class ProfilePictures : public support::OnlineFixture {
protected:
    static LoadFacebookProfilePicture& load(std::string_view id) {
        auto& loader = lk::create<LoadFacebookProfilePicture>();
        loader.setup(id);
        return loader;
    }
    bool arrives(std::string_view id) {
        game().frames(10);
        // There is no entry if the picture was never asked for, and an entry may exist that isn't
        // loaded yet.
        const auto* entry = lkGpuTextureLibrary::getTextureReference(LoadFacebookProfilePicture::textureKey(id));
        return entry && entry->loaded();
    }
};

TEST_F(ProfilePictures, AreAskedForOnceOnlineAndArriveEvenIfTheAskerHasGone) {
    const std::string bob = server.signUp("Bob").id;
    launchOn("phone");
    game().host().setNetworkUp(false);
    game().seconds(3);
    // Offline the loader gives up at once, and the picture must remain free to be asked for later.
    EXPECT_TRUE(load(bob).released());

    game().host().setNetworkUp(true);
    game().seconds(3);
    // The first asker goes before the picture is there, and the second finds it already asked for
    // and is released at once. The picture must still arrive, from a single request.
    load(bob).release();
    EXPECT_TRUE(load(bob).released());
    EXPECT_TRUE(arrives(bob));
    EXPECT_EQ(server.calls("/picture.png"), 1);
}

TEST_F(ProfilePictures, APeerCannotChooseThePathOrALocalFile) {
    launchOn("phone");
    // Put into a path as they are, these ids would lead elsewhere: the second to the ads, with the
    // rest cut off as a query, and the third to the player's own profile.
    for (const char* id : {"..", "../ads/interstitial?", "me#"}) {
        const int ads = server.calls("/ads/");
        load(id);
        EXPECT_FALSE(arrives(id));
        EXPECT_EQ(server.calls("/ads/"), ads);
        EXPECT_EQ(server.calls("/graph/me"), 0);
    }

    int id = 0;
    // The answers are no JSON, a picture path without a web address, and a silhouette. Each gets a
    // new id, so no earlier entry can affect it.
    for (const char* answer : {"<html>", R"({"data":{"url":"textures/png/splash-sd.png","is_silhouette":false}})",
                               R"({"data":{"url":"http://127.0.0.1:1/a.png","is_silhouette":true}})"}) {
        server.answer("/picture", {.body = answer});
        const Link<lkObject> loader = load(std::to_string(++id));
        EXPECT_FALSE(arrives(std::to_string(id))) << answer;
        // The link is empty once the loader is gone, so a bad answer must not leave one behind.
        EXPECT_FALSE(loader);
    }
}

using AppRequests = support::OnlineFixture;

TEST_F(AppRequests, ARequestsIdCannotNameAnotherRequest) {
    const auto ann = server.signUp("Ann"), bob = server.signUp("Bob");
    server.call("POST", "/graph/me/apprequests", Record{{"data", "gift"}, {"to", List{ann.id}}}, bob.token);
    const auto waiting = [&] { return server.call("GET", "/graph/me/apprequests", {}, ann.token).json.get("data"); };
    const std::string id = waiting().list().at(0).get("id").text();
    launchOn("phone");
    signIn("Ann");

    // The first two would name the waiting request if they were put into the path unescaped. The
    // exact id comes last because it does delete the request, which also shows that it was there
    // until then.
    for (const std::string& given : {"x/../" + id, id + "?x", id}) {
        facebook()->deleteRequest(Record{{"id", given}});
        game().frames(3);
        EXPECT_EQ(waiting().list().empty(), given == id) << given;
    }
}

using Offline = support::GameFixture;

TEST_F(Offline, TheShippedSettingsPlayAsAGuestWithNoAdAndNoSignIn) {
    for (const auto& [name, url] : host::serviceAddresses("")) {
        EXPECT_EQ(host::readSettings(host::defaultAppDir() / host::settingsFileName).get(name), "") << name;
    }
    startOnMap();
    blob().setLevelHighScore("1", 100);
    // Starts a second time, because an ad would come from the second play on.
    startOnMap();
    facebook()->userRequestLoginFacebook();
    game().seconds(200);
    EXPECT_FALSE(facebook()->isAuthenticated());
    EXPECT_FALSE(showsText("New account"));
    EXPECT_EQ(drive::nextLevel(), 2);
    EXPECT_THAT(game().log(), testing::Not(testing::Contains(HasSubstr("[NVWeb]"))));
}

} // namespace
} // namespace game
