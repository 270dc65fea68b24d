#include <gmock/gmock.h>

#include "host/services/DeviceServices.h"
#include "host/services/Phone.h"

namespace {

using namespace host;
using support::clickText;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

TEST(DeviceStandIns, AnAdIsCachedShownOnceAndDismissed) {
    using enum Interstitials::Event;
    support::LocalServices server;
    Phone phone;
    HeadlessHost& host = phone.boot(server.settings());
    Interstitials& ads = phone.services().interstitials();
    std::vector<Interstitials::Event> events;
    const auto listening = ads.events.connect([&](auto event, const std::string& place) {
        EXPECT_EQ(place, "start_game");
        events.push_back(event);
    });

    // One round spoils the answer for the ad itself, the other the one for its picture. Either is
    // enough to make caching fail, which accounts for the two failedToLoad events.
    for (const char* brokenPart : {"interstitial", "house.png"}) {
        server.answer(brokenPart, {200, "{}"});
        ads.cache("start_game");
        host.runFrames();
    }
    server.recover();
    ads.cache("start_game");
    host.runFrames();
    // Caching is kept per place, so an ad for one place does not serve another.
    EXPECT_FALSE(ads.isCached("close_intro"));
    ASSERT_TRUE(ads.isCached("start_game"));

    ads.show("start_game");
    clickText(host.stage(), "Close");
    host.runFrames();
    EXPECT_THAT(events, ElementsAre(failedToLoad, failedToLoad, cached, shown, dismissed));
    // Showing uses the ad up; the place needs a new cache call before it can show one again.
    EXPECT_FALSE(ads.isCached("start_game"));
    EXPECT_THAT(host.stage().children(), IsEmpty());
}

TEST(DeviceStandIns, TheRatingDialogGivesOneEventForEachOutcome) {
    using enum RatingDialog::Event;
    Phone phone;
    HeadlessHost& host = phone.boot({{"storePageUrl", "https://store.invalid/app"}});
    RatingDialog& rating = phone.services().rating();
    std::vector<RatingDialog::Event> events;
    const auto listening = rating.events.connect([&](auto event) { events.push_back(event); });
    rating.setApplicationId("app.hoard", "Android");
    rating.setLabels("Yes", "Never", "Not now");

    for (const char* button : {"Never", "Not now", "Yes"}) {
        rating.show();
        clickText(host.stage(), button);
    }
    rating.show();
    // Leaving with the back key is reported as cancelled, distinct from the "Not now" button,
    // which gives later.
    support::tapKey(host.stage(), key::back);
    host.runFrames();
    EXPECT_THAT(events, ElementsAre(displayed, decline, displayed, later, displayed, rate, displayed, cancelled));
    // Only "Yes" opens the store, so four dialogs lead to one address, built from the configured
    // page and the application id.
    EXPECT_THAT(host.openedUrls(), ElementsAre("https://store.invalid/app?id=app.hoard"));
}

TEST(DeviceStandIns, ANotificationComesInTheBackgroundUnlessReplacedOrCancelled) {
    Phone phone;
    HeadlessHost& host = phone.boot({});
    LocalNotifications& notifications = phone.services().notifications();
    int selected = 0;
    const auto listening = notifications.selected.connect([&](int id) { selected = id; });
    // Moves the clock on by the given seconds, converted to milliseconds, and lets frames run so
    // that due notifications appear. The waits add up: 59 and then 1 reach the 60 second delay.
    const auto wait = [&](double seconds) {
        host.skipWallClock(seconds * 1000);
        host.runFrames();
        return host.notification();
    };
    notifications.registerApp();
    // Notifications are shown in the background, so the host leaves the foreground first.
    host.deactivate();

    notifications.schedule({.id = 1, .body = "Soon", .delaySeconds = 10});
    // The same id replaces the first schedule. Otherwise "Soon" would already be showing after 59
    // seconds.
    notifications.schedule({.id = 1, .body = "Hearts are full", .delaySeconds = 60});
    EXPECT_EQ(wait(59), "");
    EXPECT_EQ(wait(1), "Hearts are full");
    host.selectNotification();
    EXPECT_EQ(selected, 1);
    // Selecting the notification reports its id and also brings the host back to the foreground.
    EXPECT_TRUE(host.active());

    notifications.schedule({.id = 1, .body = "Never", .delaySeconds = 10});
    // The wait of 20 seconds goes well past the delay of 10, so an empty result means the
    // notification was dropped and not just late.
    notifications.cancelAll();
    EXPECT_EQ(wait(20), "");
}

TEST(DeviceStandIns, WithoutAddressesTheDeviceIsOfflineAndKeepsItsIds) {
    Phone phone;
    phone.boot({});
    const std::string vendor = phone.services().deviceIds().vendorId();
    EXPECT_FALSE(phone.services().network().reachable());
    phone.services().interstitials().cache("start_game");
    phone.host().runFrames();
    EXPECT_FALSE(phone.services().interstitials().isCached("start_game"));

    phone.boot({});
    EXPECT_NE(phone.services().deviceIds().advertiserId(), "");
    // The vendor id is the same after a second boot of the same phone, so it is stored and not
    // made anew at each start.
    EXPECT_EQ(phone.services().deviceIds().vendorId(), vendor);
    const auto button = phone.services().makePlusOneButton();
    button->init("");
    EXPECT_THAT(phone.stage().texts(), IsEmpty());
}

TEST(DeviceStandIns, OnlineTheyReportEventsAndNoticeTheNetworkGoing) {
    support::LocalServices server;
    Phone phone;
    HeadlessHost& host = phone.boot(server.settings());
    Analytics& analytics = phone.services().analytics();
    analytics.logEvent("too_early", {});
    analytics.startSession("secret-key");
    analytics.logEvent("heart_lost", {{"level", 4}});
    host.runFrames();
    EXPECT_EQ(server.log("analytics").size(), 2U);
    EXPECT_THAT(server.log("analytics"), Contains(Record{{"name", "heart_lost"}, {"data", Record{{"level", 4}}}}));

    auto button = phone.services().makePlusOneButton();
    button->init(server.url() + "/store.html");
    button->moveTo({40, 900});
    clickText(host.stage(), "+1");
    EXPECT_THAT(host.openedUrls(), ElementsAre(server.url() + "/store.html"));
    // The caller owns the button, and destroying it takes it off the stage.
    button.reset();
    EXPECT_THAT(host.stage().children(), IsEmpty());

    NetworkInfo& network = phone.services().network();
    std::vector<bool> changes;
    const auto listening = network.changed.connect([&] { changes.push_back(network.reachable()); });
    // The network is up from the start, so the first step causes no event and three steps give two
    // changes. The 300 frames leave time for each change to be noticed.
    for (const bool up : {true, false, true}) {
        host.setNetworkUp(up);
        host.runFrames(300);
    }
    EXPECT_THAT(changes, ElementsAre(false, true));
}

} // namespace
