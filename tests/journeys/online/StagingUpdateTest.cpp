/*
 * Starts a staging game at version 1.5.0 and checks what it does with the builds list on the local
 * server. Tests write the list with publish, launch the game and then take the offer or enter a
 * finger code; toasts, the log and the opened addresses show the outcome. The list may be
 * rewritten while the game runs, since a tap or a code reads it afresh.
 */
#include "support/OnlineFixture.h"

namespace game {
namespace {

using testing::ElementsAre;

class StagingUpdate : public support::OnlineFixture {
protected:
    StagingUpdate() { host::layOver(options.launch.settings, {{"staging", true}, {"version", "1.5.0"}}); }

    void publish(std::string_view builds, std::string_view format = "1.1") {
        server.folder().write("files/builds.xml",
                              fmt::format(R"(<builds version="{}" title="Hoard">{}</builds>)", format, builds));
    }
    static std::string build(std::string_view version, std::string_view url, std::string_view kind = "build") {
        return fmt::format(R"(<{0} version="{1}"><android>{2}</android></{0}>)", kind, version, url);
    }
    // The setting lists how many fingers touch at each step, so the tests follow a changed code by
    // themselves.
    void tapCode(std::string_view setting) {
        for (const Value& fingers : lk::settings().get(setting).list()) game().fingers(fingers.integer());
        game().frames(3);
    }
    const std::vector<std::string>& opened() { return game().host().openedUrls(); }
};

TEST_F(StagingUpdate, OffersTheLastBuildAndInstallsItOnATap) {
    // The last entry wins, not the highest: 1.10.0 is offered although 9.0.0 is listed. It counts
    // as newer than 1.5.0 because 10 is greater than 5; compared as text it would be older.
    publish(build("9.0.0", "https://builds.test/old.apk") + build("1.10.0", "https://builds.test/new.apk"));
    launchOn("phone");
    EXPECT_THAT(game().log(), testing::Contains(testing::HasSubstr("checking for updates")).Times(1));
    support::clickText(game().host().stage(), "New Version Available: 1.10.0 (tap to update)");
    awaitText("Installing Version: 1.10.0");
    EXPECT_THAT(opened(), ElementsAre("https://builds.test/new.apk"));

    // A second offer uses the same action.
    leaveAndReturn();
    awaitText("New Version Available");
    // The offer on screen still names 1.10.0, but the tap goes by the list as it is now. Its 1.5.0
    // is already installed, so no second address is opened.
    publish(build("1.5.0", "https://builds.test/withdrawn.apk"));
    support::clickText(game().host().stage(), "New Version Available: 1.10.0 (tap to update)");
    awaitText("Current Version Already Installed: 1.5.0");
    EXPECT_EQ(opened().size(), 1);
}

TEST_F(StagingUpdate, TapCodesInstallWhatIsListedAndNothingButWebAddresses) {
    const std::string apk = "https://builds.test/a.apk";
    const struct {
        std::string builds, code, toast;
        bool installs = false;
        std::string format = "1.1";
    } cases[] = {
        {build("1.6", apk), "autoUpdateCode", "Installing Version: 1.6", true},
        {build("1.0", apk), "autoUpdateCode", "Current Version Already Installed: 1.5.0"},
        {build("1.0", apk), "forceAutoUpdateCode", "Installing Version: 1.0", true},
        {build("2.0", apk), "privateAutoUpdateCode", "No Private Builds Available"},
        {build("2.1", apk, "private_build"), "privateAutoUpdateCode", "Installing Version: 2.1", true},
        {build("2.0", "mailto:a@b.test"), "forceAutoUpdateCode", "Current Version Already Installed"},
        {build("2.0", "file:///etc/passwd"), "forceAutoUpdateCode", "Current Version Already Installed"},
        {"", "forceAutoUpdateCode", "Current Version Already Installed"},
        {build("2.0", apk), "autoUpdateCode", "Auto Update Disabled: Manual Install Required", false, "1.2"},
    };
    launchOn("phone");
    for (const auto& [builds, code, toast, installs, format] : cases) {
        SCOPED_TRACE(builds);
        // Some neighbouring cases expect the same toast, so one left from the case before could
        // pass for the new one.
        game().seconds(4);
        const std::size_t before = opened().size();
        publish(builds, format);
        tapCode(code);
        EXPECT_TRUE(showsText(toast));
        // The bool counts as 1 or 0, so a refused case must open nothing.
        EXPECT_EQ(opened().size(), before + installs);
    }
}

TEST_F(StagingUpdate, TheUpdateCodeLogsTheAddressOfTheBuildLastRead) {
    options.launch.settings["debug"] = true;
    publish(build("1.10.0", "https://builds.test/new.apk"));
    launchOn("phone");
    awaitText("New Version Available");
    publish(build("1.11.0", "https://builds.test/newer.apk"));
    tapCode("autoUpdateCode");
    awaitText("Installing Version: 1.11.0");
    const auto line = std::ranges::find_if(
        game().log(), [](const std::string& entry) { return entry.find("install url:") != entry.npos; });
    ASSERT_NE(line, game().log().end());
    // The toast names 1.11.0, while the logged address is the one read at the start. The text
    // new.apk does not occur in newer.apk, so the two cannot be confused.
    EXPECT_THAT(*line, testing::HasSubstr("https://builds.test/new.apk"));
}

TEST_F(StagingUpdate, AStalledListDoesNotHoldUpTheStart) {
    options.waitsForWork = false;
    options.launch.settings["buildsListUrl"] = server.url() + "/store.html"; // files cannot be stalled, but pages can
    // The start sends the request, so the stall has to be in place first.
    server.stall("/store.html");
    launchOn("phone");
    EXPECT_EQ(server.calls("/store.html"), 1);
    EXPECT_THAT(game().log(), testing::Not(testing::Contains(testing::HasSubstr("io error"))));
}

} // namespace
} // namespace game
