/*
 * Follows reports from the game's stored queues to the server: when they are sent, in what order,
 * and what is left after a failure or a restart. A report waits in reportQueue, is in
 * reportingQueue while it is being posted, and ends in reportedQueue. The tests look into these
 * queues and compare them with what the server received. They either let the two-minute timer run
 * or send at once with a console command.
 */
#include "host/runtime/Stores.h"
#include "lumenkit/plugins/console/lkCommandManager.h"
#include "support/OnlineFixture.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Reports : public support::OnlineFixture {
protected:
    /// Leaves the queue empty, and a session stored.
    void launchAndFlush() {
        launchOn("phone");
        sendNow();
        takeReceived();
    }
    void sendNow() {
        lkCommandManager::performCommand("snaglet");
        // The command only starts the sending; the frames give its calls time to finish.
        game().frames(10);
    }
    static void report(std::string_view id) { lkElement::reportEvent(id); }

    /// The ids of the reports that reached the server since the last call.
    std::vector<std::string> takeReceived() {
        const std::vector<Record> log = server.log("report");
        std::vector<std::string> ids;
        // The server's log only grows, so the position is kept between calls and each report is
        // returned once.
        for (; _taken < log.size(); ++_taken) ids.push_back(log[_taken].get("name").text());
        return ids;
    }
    // Returns a reference into the running game's store, so a caller that wants to compare before
    // and after must copy the list.
    const List& stored(std::string_view queue) {
        return game().host().stores().data(fmt::format("com.quillon.Snaglet.{}", reportKey)).get(queue).list();
    }

private:
    std::size_t _taken = 0;
};

TEST_F(Reports, GoOutTogetherTwoMinutesAfterTheLast) {
    launchAndFlush();
    report("one");
    leaveAndReturn();
    game().seconds(100);
    report("two");
    // Counted from "two", this is just short of two minutes, though "one" is 219 seconds old: each
    // new report starts the wait again.
    game().seconds(119);
    EXPECT_THAT(takeReceived(), IsEmpty());
    game().seconds(2);
    EXPECT_THAT(takeReceived(), ElementsAre("one", "two"));
    EXPECT_EQ(server.calls("/api/authenticate"), 1);

    const std::vector<Record> log = server.log("report");
    const Value one = log[log.size() - 2].get("data"), two = log.back().get("data");
    EXPECT_EQ(log.front().get("name"), "describe_device");
    // The reports were made 100 seconds apart, so the equal time isn't that of their making. The
    // session differs because the game was left in between.
    EXPECT_EQ(one.get("time"), two.get("time"));
    EXPECT_NE(one.get("userSessionID"), two.get("userSessionID"));
    EXPECT_EQ(one.get("production"), true);
    for (const char* other : {"event", "appEvent", "analytics"}) {
        EXPECT_EQ(server.log(other).back().get("data").get("userSessionID"), two.get("userSessionID")) << other;
    }

    // The timer sends nothing when the queue is empty, whereas asking for a send does produce
    // reports.
    game().seconds(125);
    EXPECT_THAT(takeReceived(), IsEmpty());
    sendNow();
    game().seconds(121);
    EXPECT_THAT(takeReceived(), ElementsAre("empty_report", "empty_report"));
}

TEST_F(Reports, SurviveARestartInMidPostAndAnExpiredSession) {
    launchAndFlush();
    server.stop();
    report("one");
    // Calls the command without running frames after it, so the game quits with "one" still being
    // posted and "two" waiting behind it.
    lkCommandManager::performCommand("snaglet");
    report("two");
    ASSERT_EQ(stored("reportingQueue").size(), 1);
    quit();

    server.start(); // with new keys, so the stored session is refused
    launchOn("phone");
    sendNow();
    const std::vector<std::string> received = takeReceived();
    // Taking the first two of a shorter span would be undefined, so the test has to stop here if
    // fewer came.
    ASSERT_GE(received.size(), 2);
    EXPECT_THAT(std::span(received).first(2), ElementsAre("one", "two"));
    EXPECT_THAT(received, testing::Not(testing::Contains("describe_device")));
    EXPECT_EQ(server.calls("/api/authenticate"), 2);
}

TEST_F(Reports, ASecond403InARowEndsTheCycle) {
    launchAndFlush();
    server.answer("/api/postanything", {.status = 403});
    const int before = server.calls("/api/postanything");
    report("one");
    sendNow();
    // The first 403 leads to one more attempt; the second ends the cycle instead of going round
    // again.
    EXPECT_EQ(server.calls("/api/postanything") - before, 2);

    server.recover();
    sendNow();
    EXPECT_THAT(takeReceived(), ElementsAre("one"));
}

TEST_F(Reports, StayQueuedInOrderThroughEveryFailure) {
    // The faults follow the steps of a cycle: fetching the key, opening a session, posting. Each
    // step is refused or given an answer it can't use.
    const std::pair<const char*, services::Answer> faults[] = {
        {"/api/publickey", {.status = 500}},
        {"/api/publickey", {.body = "<html>"}},
        {"/api/publickey", {.body = R"({"PublicKey":"<Key><Modulus>"})"}},
        {"/api/publickey", {.body = R"({"PublicKey":"<Key><Modulus>AA==</Modulus><Exponent>?</Exponent></Key>"})"}},
        {"/api/authenticate", {.status = 403}},
        {"/api/authenticate", {.body = R"({"SessionId":7})"}},
        {"/api/authenticate", {.body = fmt::format(R"({{"SessionId":"{}"}})", std::string(999, 'x'))}},
        {"/api/postanything", {.status = 500}},
        {"/api/postanything", {.status = 204}},
    };
    launchOn("phone");
    const auto expectUnsent = [&] {
        // The queue grows by one with each fault, so its size gives every report a different name
        // and makes a change of order visible.
        report(fmt::format("report {}", stored("reportQueue").size()));
        const List queued = stored("reportQueue");
        sendNow();
        EXPECT_EQ(stored("reportQueue"), queued);
        EXPECT_THAT(stored("reportedQueue"), IsEmpty());
    };
    for (const auto& [call, answer] : faults) {
        SCOPED_TRACE(answer.body);
        const int before = server.calls(call);
        server.answer(call, answer);
        expectUnsent();
        // Exactly one more call shows that a new cycle began and that it stopped at the fault.
        EXPECT_EQ(server.calls(call), before + 1) << "the cycle before was left open";
    }
    server.stop();
    expectUnsent();

    server.start();
    // Nothing was lost on the way if as many arrive as were waiting.
    const std::size_t queued = stored("reportQueue").size();
    sendNow();
    EXPECT_EQ(takeReceived().size(), queued);
}

TEST_F(Reports, OnlyTheNewestAreKeptOfThoseThatWillNotBeSent) {
    for (const char* setting : {"backendUrl", "socialUrl", "analyticsUrl"}) options.launch.settings[setting] = "";
    const auto reportMany = [&] {
        // Of 210 reports the newest 200 are kept, so the first ten go and the list begins with
        // "11". This holds for those already sent and, further down, for those that have no
        // address to go to.
        for (int number = 1; number <= 210; ++number) report(std::to_string(number));
        sendNow();
    };
    launchAndFlush();
    reportMany();
    EXPECT_EQ(takeReceived().size(), 210);
    EXPECT_EQ(stored("reportedQueue").front().get("SchemaId"), "11");

    options.launch.settings["reportUrl"] = "";
    launchOn("phone");
    reportMany();
    EXPECT_EQ(stored("reportQueue").front().get("SchemaId"), "11");
}

} // namespace
} // namespace game
