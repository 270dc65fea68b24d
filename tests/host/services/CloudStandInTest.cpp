/*
 * A cloud client on a simulated phone talks to a local server that can stop, stall, forget
 * sessions or give chosen answers. Tests boot the phone, change scores, run frames so that
 * requests and retries can proceed, then compare the client's player with the record on the
 * server. Booting the same phone again acts as a restart, since its stored data remains. Fields
 * are merged by keeping the higher score, which makes the expected result of each conflict easy to
 * work out.
 */
#include <gmock/gmock.h>

#include "host/runtime/Stores.h"
#include "host/services/CloudClient.h"
#include "host/services/Phone.h"
#include "support/CapturedLog.h"
#include "support/Waiting.h"

namespace {

using namespace host;
using testing::ElementsAre;
using testing::HasSubstr;

// Looked up on every call and not kept, so it follows the host that is current after another boot.
CloudClient& cloud() { return Host::current().services().cloud(); }

/// Every field is a best score.
struct Scores : CloudPlayer {
    // Raises each field of into to the value in from where that is higher: 9 carried into 3 gives
    // 9, 1 carried into 7 leaves 7. An upload is queued only if something changed, so merging
    // equal players causes no traffic.
    static void carry(const CloudPlayer& from, CloudPlayer& into) {
        const Record before = into.fields();
        for (const auto& [name, value] : from.fields()) {
            if (value.number() > into.get(name).number()) into.set(name, value);
        }
        if (into.fields() != before) cloud().queueUpload(into);
    }
    // The device's gains go into the server's version, not the other way round, and the merged
    // record is what gets uploaded.
    void onConflict(CloudPlayer& cloudVersion) override { carry(*this, cloudVersion); }
};

struct CloudStandInTest : testing::Test {
    // These 960 frames are enough for an upload that failed to be sent again. Tests that check
    // that a retry still waits run far fewer.
    static constexpr int pastTheRetry = 16 * 60;

    void boot(const Record& settings, bool waitsForWork = true) {
        phone.boot(settings, waitsForWork);
        // The factory is set before init, so it is in place for any player the client makes from
        // then on.
        cloud().setPlayerClass([] { return std::make_unique<Scores>(); });
        cloud().init("game", "key", "1.0");
    }
    void bootAndLogIn() {
        boot(server.settings());
        phone.signIn("Ann");
        logIn();
    }
    void logIn() {
        pending = cloud().loginWithKey(ann.id, carryOver, noteFailure);
        run();
    }
    // Runs no frames, unlike logIn, so a test can log out or change scores while the request is
    // still open.
    void refresh() { pending = cloud().refresh(carryOver, noteFailure); }
    void run(int frames = 4) { phone.host().runFrames(frames); }
    static void gain(const char* name, int score) {
        cloud().player().set(name, score);
        cloud().queueUpload(cloud().player());
    }

    // Asks the server directly with Ann's token, bypassing the client, so the answer does not
    // depend on what the device believes.
    Value onServer() { return server.call("POST", "/cloud/game/login", Record{{"key", ann.id}}, ann.token).json; }
    // Changes one field as another device would. The record on the server moves on while the
    // client still holds the former one, so the client's next upload meets a conflict.
    void uploadFromElsewhere(const char* name, int score) {
        Value record = onServer();
        record.editRecord()["fields"].editRecord()[name] = score;
        ASSERT_EQ(server.call("PUT", "/cloud/game/players/" + ann.id, record, record.get("token").text()).status, 200);
    }
    void expectEverywhere(const Record& fields) {
        EXPECT_EQ(cloud().player().fields(), fields) << Value(cloud().player().fields()).toString();
        EXPECT_EQ(onServer().get("fields"), fields) << onServer().get("fields").toString();
    }

    support::LocalServices server;
    support::LocalServices::Account ann = server.signUp("Ann");
    Phone phone;
    Connection pending;
    std::vector<int> failures;
    // When a login or refresh replaces the player, the previous one's higher scores are carried
    // into the new one.
    CloudClient::Replaced carryOver = [](const CloudPlayer& previous) { Scores::carry(previous, cloud().player()); };
    CloudClient::Failed noteFailure = [this](const std::string&, int status) { failures.push_back(status); };
};

TEST_F(CloudStandInTest, AGuestStaysOnTheDeviceUntilALoginCarriesItsGainsOver) {
    boot({});
    gain("a", 5);
    const std::string guest = cloud().player().id();
    logIn();
    // Without server settings the login fails with status 0 and the guest keeps its score. The
    // next boot finds the same guest by its id.
    EXPECT_EQ(failures, std::vector{0});

    boot(server.settings());
    run();
    EXPECT_EQ(cloud().player().id(), guest);
    EXPECT_EQ(server.calls("/cloud"), 0);
    logIn();
    EXPECT_EQ(failures.back(), 401) << "nobody has signed in";

    phone.signIn("Ann");
    logIn();
    EXPECT_EQ(cloud().player().authType(), CloudPlayer::AuthType::key);
    expectEverywhere({{"a", 5}});
}

TEST_F(CloudStandInTest, ChangesInOneWriteReachTheDeviceOnceAndWhole) {
    boot({});
    const int writesBefore = phone.host().stores().writes();
    cloud().inOneWrite([] {
        cloud().player().set("a", 1);
        // A nested group joins the outer one, so all three fields reach the device in a single
        // write.
        cloud().inOneWrite([] { cloud().player().set("b", 2); });
        cloud().player().set("c", 3);
    });
    EXPECT_EQ(phone.host().stores().writes(), writesBefore + 1);

    boot({});
    EXPECT_EQ(cloud().player().fields(), (Record{{"a", 1}, {"b", 2}, {"c", 3}}));
}

TEST_F(CloudStandInTest, OfflineGainsSurviveARestartAndMergeWithAnotherDevices) {
    bootAndLogIn();
    uploadFromElsewhere("a", 9);
    uploadFromElsewhere("b", 1);
    server.stop();
    gain("a", 3);
    gain("b", 7);
    run();

    server.start();
    boot(server.settings());
    run();
    // The local 3 loses to the 9 from elsewhere, while the local 7 beats the 1, and both sides end
    // with the merged record.
    expectEverywhere({{"a", 9}, {"b", 7}});
}

TEST_F(CloudStandInTest, AQueuedUploadSurvivesALogout) {
    bootAndLogIn();
    uploadFromElsewhere("a", 9);
    gain("b", 7);
    cloud().logout();
    // The upload for the account goes out after the logout. It still merges with the 9 saved
    // elsewhere, while the guest on the device stays empty.
    run();
    EXPECT_EQ(cloud().player().authType(), CloudPlayer::AuthType::guest);
    EXPECT_TRUE(cloud().player().fields().empty());
    EXPECT_EQ(onServer().get("fields"), (Record{{"a", 9}, {"b", 7}}));
}

TEST_F(CloudStandInTest, ALoginFindsTheGainsThatStillWaitInTheQueue) {
    bootAndLogIn();
    // The 503 keeps the upload in the queue, so the login that follows has to take its gains from
    // there.
    server.answer("PUT", {503, ""});
    gain("a", 4);
    cloud().logout();
    logIn();
    gain("b", 2);

    server.recover();
    run(pastTheRetry);
    expectEverywhere({{"a", 4}, {"b", 2}});
}

TEST_F(CloudStandInTest, GarbageIsATransientFailureThatLosesNothing) {
    bootAndLogIn();
    // These range from text that is no JSON, through records lacking fields or carrying another
    // id, to plain error statuses. Each must count as transient.
    const services::Answer garbage[] = {{200, "<html>"}, {200, "{}"},   {200, R"({"id":"9","version":1,"fields":{}})"},
                                        {409, "{}"},     {404, "gone"}, {500, ""}};
    int score = 0;
    for (const auto& answer : garbage) {
        SCOPED_TRACE(answer.body);
        server.answer("/players/", answer);
        const int uploadsBefore = server.calls("PUT");
        // The rising score gives each round something new to upload, and it doubles as the number
        // of failures expected so far.
        gain("a", ++score);
        refresh();
        run(60);
        EXPECT_EQ(server.calls("PUT"), uploadsBefore + 1) << "a retry waits";
        ASSERT_EQ(std::ssize(failures), score);
        EXPECT_TRUE(cloud().isTransient(failures.back()));

        server.recover();
        run(pastTheRetry);
        expectEverywhere({{"a", score}});
    }
}

TEST_F(CloudStandInTest, ARecordThatTheServerDisownsComesBackAtTheNextLogin) {
    bootAndLogIn();
    // Set without queueUpload, unlike gain, so the score exists only on the device when the 401
    // arrives.
    cloud().player().set("a", 6);
    server.answer("/players/", {401, "{}"});
    refresh();
    run();
    ASSERT_EQ(failures.size(), 1U);
    EXPECT_FALSE(cloud().isTransient(failures[0]));

    cloud().logout();
    server.recover();
    logIn();
    expectEverywhere({{"a", 6}});
}

TEST_F(CloudStandInTest, ARefusedUploadGetsOneNewSessionAndThenWaitsForTheNextLogin) {
    bootAndLogIn();
    server.forgetSessions("player of game");
    gain("a", 4);
    run(pastTheRetry);
    // The session is gone, so the first PUT is refused; the client gets a new session and the
    // second succeeds.
    EXPECT_EQ(server.calls("PUT"), 2) << "refused, then sent again with a new session";
    expectEverywhere({{"a", 4}});

    const support::CapturedLog log;
    server.answer("PUT", {403, "{}"});
    gain("b", 2);
    run(pastTheRetry * 4);
    boot(server.settings());
    run(pastTheRetry * 4);
    // Two PUTs came from the first half and two from the 403s. Neither the long wait nor the
    // restart adds one, since the upload now waits for a login.
    EXPECT_EQ(server.calls("PUT"), 4) << "one more refusal, one try with a new session, and then none";
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("refuses to save the player")));
    EXPECT_EQ(cloud().player().get("b"), 2);

    server.recover();
    phone.signIn("Ann");
    logIn();
    run();
    expectEverywhere({{"a", 4}, {"b", 2}});
}

TEST_F(CloudStandInTest, AStoredPlayerOfTheWrongShapeIsSetAsideAndItsProgressKept) {
    const std::pair<const char*, Value> damage[] = {{"id", ""}, {"version", "3"}};
    int score = 0;
    for (const auto& [field, value] : damage) {
        SCOPED_TRACE(field);
        bootAndLogIn();
        cloud().player().set("a", ++score);
        Record& stored = phone.host().stores().data("host.cloud.game");
        stored["player"].editRecord()[field] = value;
        // A copy of the damaged record, to compare with the one set aside after the restart.
        const Record damaged = stored;
        phone.host().stores().flush("host.cloud.game");

        const support::CapturedLog log;
        boot(server.settings());
        EXPECT_EQ(cloud().player().authType(), CloudPlayer::AuthType::guest);
        EXPECT_EQ(cloud().player().fields(), (Record{{"a", score}}));
        ASSERT_THAT(log.errors, ElementsAre(HasSubstr("is damaged (its player has the wrong shape); it is kept as")));
        // Takes the store's name from the end of the message: from a text ending in "abc" in
        // quotes this leaves abc and the closing quote, which the next line drops.
        const std::string kept = log.errors[0].substr(log.errors[0].rfind(" \"") + 2);
        EXPECT_EQ(phone.host().stores().data(kept.substr(0, kept.size() - 1)), damaged);

        phone.signIn("Ann");
        logIn();
        run();
        boot(server.settings());
        run();
        expectEverywhere({{"a", score}});
        // Two boots later there is still one error, so the damage is not reported again.
        EXPECT_EQ(log.errors.size(), 1U);
    }
}

TEST_F(CloudStandInTest, FramesGoOnAndGainsAreKeptWhileTheServerStalls) {
    bootAndLogIn();
    uploadFromElsewhere("a", 9);
    // Here frames go on without waiting for open requests, which is why the checks below poll with
    // eventually instead of counting frames.
    boot(server.settings(), false);
    const int callsBefore = server.calls("/players/");
    server.stall("/players/");
    gain("b", 1);
    refresh();
    // The two new calls are the upload of b = 1 and the refresh, both now stalled.
    ASSERT_TRUE(support::eventually([&] { return run(), server.calls("/players/") == callsBefore + 2; }));
    // Changed while the earlier upload is still open; the higher value must not be lost when that
    // one completes.
    gain("b", 2);
    cloud().player().set("c", 3);
    run();
    EXPECT_TRUE(pending.connected());

    server.recover();
    const Record best{{"a", 9}, {"b", 2}, {"c", 3}};
    EXPECT_TRUE(support::eventually([&] { return run(), !pending.connected() && onServer().get("fields") == best; }));
    expectEverywhere(best);
}

TEST_F(CloudStandInTest, ARefreshThatEndsAfterALogoutLeavesTheGuestAlone) {
    bootAndLogIn();
    refresh();
    cloud().logout();
    run();
    // The abandoned refresh reports status 0 and leaves the guest in place.
    EXPECT_EQ(failures, std::vector{0});
    EXPECT_EQ(cloud().player().authType(), CloudPlayer::AuthType::guest);
}

TEST_F(CloudStandInTest, QueriesRecordsAndWritesLogs) {
    bootAndLogIn();
    cloud().player().set("facebookID", ann.id);
    gain("a", 5);
    run();
    CloudClient::Players found;
    pending = cloud().query(
        "facebookID IN ?", {"77", ann.id}, 100, [&](CloudClient::Players players) { found = std::move(players); },
        noteFailure);
    cloud().logEvent("level_result", {{"score", 5}});
    cloud().logError("Error", "it broke");
    cloud().logWarning("support_request");
    run();

    ASSERT_EQ(found.size(), 1U);
    // Players found by a query come from the class given to setPlayerClass, so they can be used as
    // Scores.
    EXPECT_NE(dynamic_cast<Scores*>(found[0].get()), nullptr);
    EXPECT_EQ(found[0]->get("a"), 5);
    EXPECT_EQ(server.log("event").at(0).get("data").get("score"), 5);
    EXPECT_EQ(server.log("error").at(0).get("data").get("message"), "it broke");
    EXPECT_EQ(server.log("warning").at(0).get("name"), "support_request");
}

} // namespace
