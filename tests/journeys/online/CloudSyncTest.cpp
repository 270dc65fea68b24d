/*
 * Checks that progress survives the way between device and cloud, against a local server that can
 * be stopped, stalled or told what to answer. The tests set scores and items through blob(), which
 * changes the save of the running game, and compare the local player with the account's cloud
 * record. launchOn() names a device whose save is kept between launches, so one test can switch
 * between a phone and a tablet. FaultyServer then repeats one sign-in story with a fault at each
 * of its calls. Scores are compared as text, such as "{1: 900, 2: 700}".
 */
#include "game/core/Data.h"
#include "game/core/FacebookFriendsScore.h"
#include "game/flox/FloxPlayer.h"
#include "host/runtime/Stores.h"
#include "support/OnlineFixture.h"

namespace game {
namespace {

/// A record's high scores by level id, whichever shape it keeps them in.
std::string scoresIn(const Value& fields) {
    // Passing the field through a FloxPlayer brings both shapes to one: the list {null, 100},
    // where the index is the level, reads as "{1: 100}", just as a map would.
    FloxPlayer record;
    record.set("highScores", fields.get("highScores"));
    return Value(record.highScores()).toString();
}

using testing::ElementsAre;
using testing::HasSubstr;

class CloudSync : public support::OnlineFixture {
protected:
    static std::string localScores() { return Value(session().player().highScores()).toString(); }
    std::string cloudScores() const { return scoresIn(cloudRecord(ann)); }

    // Initialised after the base class, so the server already exists when Ann signs up.
    const support::LocalServices::Account ann = server.signUp("Ann");
};

TEST_F(CloudSync, AGuestsWinStaysOnTheDeviceUntilTheySignIn) {
    startLevel("1");
    const drive::Outcome outcome = drive::Player(game(), drive::Skill::skilled()).playLevel();
    ASSERT_TRUE(outcome.won);
    // Playing as a guest makes no call for a player record.
    EXPECT_EQ(server.calls("/players/"), 0);

    signIn("Ann");
    // The list is indexed by level, and as there is no level 0 it begins with a null.
    EXPECT_EQ(cloudRecord(ann).get("highScores"), (List{nullptr, outcome.score}));
    EXPECT_EQ(cloudRecord(ann).get("facebookID"), ann.id);

    // This device has no save of its own, so a next level of 2 can only come from the cloud.
    launchOn("tablet");
    signIn("Ann");
    EXPECT_EQ(drive::nextLevel(), 2);
}

TEST_F(CloudSync, TwoDevicesThatBothGainedOfflineEndWithTheBestOfEach) {
    // Both devices sign in while the server is up, so that what they gain offline belongs to Ann
    // and not to a guest.
    for (const char* device : {"phone", "tablet"}) {
        launchOn(device);
        signIn("Ann");
    }
    server.stop();
    launchOn("phone");
    blob().setLevelHighScore("1", 900);
    blob().setLevelHighScore("2", 100);
    // Three added and one used leave 2. The merge must end with 2 on both devices, neither losing
    // the use nor counting the gain twice.
    blob().addConsumable("powerup1", 3);
    blob().useConsumable("powerup1");
    launchOn("tablet");
    blob().setLevelHighScore("1", 500);
    blob().setLevelHighScore("2", 700);
    blob().setLevelHighScore("3", 300);
    blob().giveNonConsumable("avatar4");

    server.start();
    // The phone comes back first, when the tablet's gains are not in the cloud yet. The tablet
    // then adds its own, and the phone sees them only on its next launch, in the loop below.
    for (const char* device : {"phone", "tablet"}) {
        launchOn(device);
        game().seconds(1);
    }
    for (const char* device : {"phone", "tablet"}) {
        SCOPED_TRACE(device);
        launchOn(device);
        game().seconds(1);
        EXPECT_EQ(localScores(), "{1: 900, 2: 700, 3: 300}");
        EXPECT_EQ(blob().consumableCount("powerup1"), 2);
        EXPECT_TRUE(blob().isNonConsumablePurchased("avatar4"));
    }
    EXPECT_EQ(cloudScores(), "{1: 900, 2: 700, 3: 300}");
}

TEST_F(CloudSync, GainsMadeDuringALoginOrARefreshAreKeptEvenThroughAConflict) {
    // A stalled call doesn't end, so the harness must not wait for work to finish; await() polls a
    // condition instead.
    options.waitsForWork = false;
    uploadScores(ann, {100});
    launchOn("phone");
    server.stall("/login");
    beginSignIn("Ann");
    await([] { return session().loggingIn(); });
    // Set after the login has been sent and before it is answered, so the answer must be merged
    // with this score and not replace it.
    blob().setLevelHighScore("2", 200);
    server.recover();
    await([&] { return cloudScores() == "{1: 100, 2: 200}"; });

    server.stall("GET /cloud");
    leaveAndReturn();
    // Changes the cloud record behind the game's back while its refresh is held. The upload of
    // level 3 then meets a newer record and has to merge with it.
    uploadScores(ann, {150, 200});
    blob().setLevelHighScore("3", 300);
    await([&] { return localScores() == "{1: 150, 2: 200, 3: 300}"; });
    // The refresh is still held, so the 150 came by way of the conflict and not from the refresh.
    ASSERT_TRUE(session().refreshing());
    // One more gain before the old refresh is answered; that late answer must not remove it.
    blob().setLevelHighScore("4", 400);
    server.recover();
    await([&] { return !session().refreshing() && cloudScores() == "{1: 150, 2: 200, 3: 300, 4: 400}"; });
    EXPECT_EQ(localScores(), cloudScores());
}

TEST_F(CloudSync, ALevelIsPlayedAndKeptWhileEveryCallHangs) {
    launchOn("phone");
    signIn("Ann");
    // Every path has a slash in it, so this holds every call.
    server.stall("/");
    options.waitsForWork = false;
    options.launch.parameters["level"] = "1";
    launch();
    await([] { return drive::currentScreen() == "GameScreen"; });
    ASSERT_TRUE(drive::Player(game(), drive::Skill::skilled()).playLevel().won);
    EXPECT_EQ(drive::nextLevel(), 2);

    server.recover();
    await([&] { return cloudScores() == localScores(); });
}

TEST_F(CloudSync, AQueuedUploadSurvivesALogoutAndARestart) {
    launchOn("phone");
    signIn("Ann");
    server.stop();
    blob().setLevelHighScore("1", 100);
    session().logout();
    game().seconds(1);
    // After the logout the device plays as a new guest, while Ann's score waits in the queue.
    EXPECT_EQ(localScores(), "{}");

    server.start();
    // No sign-in follows: the restart alone must send the queued score and bring Ann's progress
    // back.
    launchOn("phone");
    game().seconds(1);
    EXPECT_EQ(cloudScores(), "{1: 100}");
    EXPECT_EQ(localScores(), "{1: 100}");
}

TEST_F(CloudSync, ARefusedRefreshClearsTheLocalSaveAndLogsInAgainButAFailedOneDoesNot) {
    launchOn("phone");
    signIn("Ann");
    blob().setLevelHighScore("1", 100);
    // After the 503 the local save stays, so the music is still off. After the 401 the save is
    // cleared and the music is on again, its default, while the score returns from the cloud with
    // the new login.
    for (const int status : {503, 401}) {
        blob().setMusic(false);
        server.answer("GET /cloud", {.status = status});
        leaveAndReturn();
        game().seconds(1);
        EXPECT_EQ(blob().music(), status == 401);
        EXPECT_FALSE(session().player().isGuest());
        EXPECT_EQ(localScores(), "{1: 100}");
    }
}

TEST_F(CloudSync, AGuestWhoseStoredRecordIsDamagedKeepsTheirProgress) {
    // The field also serves as the device name, so each kind of damage starts on a save of its
    // own.
    for (const auto& [field, damage] : {std::pair<const char*, Value>{"id", ""}, {"version", "3"}}) {
        SCOPED_TRACE(field);
        launchOn(field);
        blob().setLevelHighScore("1", 100);
        quit();
        {
            // The game has quit before the database is opened here, and the block closes it again
            // before the next launch reads it. The flush writes the damaged record to disk.
            host::Stores stores(options.launch.dataDir / "stores.db");
            stores.data("host.cloud.journey")["player"].editRecord()[field] = damage;
            stores.flush("host.cloud.journey");
        }
        launchOn(field);
        EXPECT_THAT(game().takeErrors(), ElementsAre(HasSubstr("its player has the wrong shape")));
        EXPECT_EQ(drive::nextLevel(), 2);
    }
    signIn("Ann");
    EXPECT_EQ(cloudScores(), "{1: 100}");
}

TEST_F(CloudSync, AForgottenSessionIsRenewedOnceAndARefusedUploadWaitsOnTheDevice) {
    launchOn("phone");
    signIn("Ann");
    // The upload that follows is made with a session the server no longer knows, so it arrives
    // only if the game logs in again by itself.
    server.forgetSessions(std::string("player of ") + gameID);
    blob().setLevelHighScore("1", 100);
    game().seconds(1);
    EXPECT_EQ(cloudScores(), "{1: 100}");

    server.answer("PUT", {.status = 403});
    const int before = server.calls("PUT");
    blob().setLevelHighScore("2", 200);
    game().seconds(120);
    EXPECT_THAT(game().takeErrors(), ElementsAre(HasSubstr("refuses to save the player")));
    launchOn("phone");
    game().seconds(120);
    // One upload for each of the two launches: within the 120 seconds a refused one isn't
    // repeated, but the next launch tries again.
    EXPECT_EQ(server.calls("PUT"), before + 2);
    EXPECT_EQ(localScores(), "{1: 100, 2: 200}");
}

TEST_F(CloudSync, SomebodyElseSigningInGetsTheirOwnRecord) {
    const auto bob = server.signUp("Bob");
    launchOn("phone");
    signIn("Ann");
    blob().setLevelHighScore("1", 100);
    // A refused Facebook call ends the Facebook login, which empties the profile and makes room
    // for Bob.
    server.answer("/apprequests", {.status = 401});
    facebook()->getRequests().refresh();
    await([] { return facebook()->profile().id().empty(); });
    EXPECT_FALSE(facebook()->userAllowed());
    server.recover();

    signIn("Bob");
    EXPECT_EQ(facebook()->profile().id(), bob.id);
    leaveAndReturn();
    game().seconds(1);
    EXPECT_EQ(session().player().facebookID(), bob.id);
    EXPECT_EQ(localScores(), "{}");
    // Ann's score must neither show up in Bob's game nor be lost from her own record.
    EXPECT_EQ(cloudScores(), "{1: 100}");
}

TEST_F(CloudSync, FriendsAreRankedByScoreAndWaitAtTheirNextLevel) {
    const auto bob = server.signUp("Bob"), cy = server.signUp("Cy"), dee = server.signUp("Dee");
    launchOn("phone");
    const std::string lastLevel = data().levelIDs().back();
    uploadScores(bob, {100, 900});
    // A score that is no number doesn't count, so Cy is missing from the ranking of level 2 and
    // waits there, in spite of the score for level 3.
    uploadScores(cy, {300, "rubbish", 50});
    uploadScores(dee, List(data().levelIDs().size(), 200));
    signIn("Ann");
    blob().setLevelHighScore("1", 999);

    const auto ids = [](const std::vector<FriendRecord>& records) {
        std::vector<std::string> found;
        for (const FriendRecord& record : records) found.push_back(record->facebookID());
        return found;
    };
    // The scores for level 1 are 300, 200 and 100. Ann's own 999 is left out, as only friends are
    // ranked.
    EXPECT_THAT(ids(friendsScore().rankedFriendsForLevel("1")), ElementsAre(cy.id, dee.id, bob.id));
    EXPECT_THAT(ids(friendsScore().rankedFriendsForLevel("2")), ElementsAre(bob.id, dee.id));
    EXPECT_THAT(ids(friendsScore().getFriendsWithNextLevel("1")), ElementsAre());
    EXPECT_THAT(ids(friendsScore().getFriendsWithNextLevel("2")), ElementsAre(cy.id));
    EXPECT_THAT(ids(friendsScore().getFriendsWithNextLevel("3")), ElementsAre(bob.id));
    // Dee has a score on every level and so has no next one; she is placed at the last.
    EXPECT_THAT(ids(friendsScore().getFriendsWithNextLevel(lastLevel)), ElementsAre(dee.id));
}

// What goes wrong with a call: it is held, held until the server goes down, or answered badly.
struct Fault {
    const char* name;
    /// None: the call is held.
    std::optional<services::Answer> answer;
    /// The server goes down once the call has reached it.
    bool dies = false;
};

class FaultyServer : public CloudSync, public testing::WithParamInterface<Fault> {
protected:
    /// Signs in and comes back to the game, as far as that gets, until the call has been made.
    void playUpTo(const std::string& call, const std::string& name) {
        // Counts from here, because earlier steps may already have made the same call.
        const int before = server.calls(call);
        beginSignIn(name);
        await([&] {
            if (server.calls(call) > before) return true;
            // The record is fetched when a player who is signed in comes back to the game, so this
            // leaves and returns until that happens, but not while a refresh is under way.
            if (call == "GET /cloud" && !session().player().isGuest() && !session().refreshing()) leaveAndReturn();
            return false;
        });
    }
};

TEST_P(FaultyServer, LosesNoProgressAtAnyStep) {
    const Fault& fault = GetParam();
    options.waitsForWork = false;
    int round = 0;
    // Each call gets a player and a device of its own, so no round inherits progress or a fault's
    // effects from the one before.
    for (const char* call : {"/signin", "GET /graph/me", "/me/friends", "/login", "PUT", "/query", "GET /cloud"}) {
        SCOPED_TRACE(call);
        const std::string name = fmt::format("Player {}", ++round);
        const auto account = server.signUp(name);
        // The cloud is ahead on level 3 only; the device gains 100 and 200 on the first two. The
        // best of both is {1: 100, 2: 200, 3: 300}.
        uploadScores(account, {50, 50, 300});
        launchOn(name);
        blob().setLevelHighScore("1", 100);

        // Without an answer of its own the fault holds the call, which is also how a server that
        // dies is caught in the middle of it.
        fault.answer ? server.answer(call, *fault.answer) : server.stall(call);
        playUpTo(call, name);
        if (fault.dies) server.stop();
        blob().setLevelHighScore("2", 200);
        for (int frame = 0; frame < 20; ++frame) await([] { return true; });
        // The closing brace is left out on purpose: the 300 for level 3 may or may not have
        // arrived yet, depending on the step that failed.
        EXPECT_THAT(localScores(), testing::StartsWith("{1: 100, 2: 200"));

        quit();
        fault.dies ? server.start() : server.recover();
        launchOn(name);
        signIn(name);
        await([&] { return localScores() == "{1: 100, 2: 200, 3: 300}"; });
        await([&] { return scoresIn(cloudRecord(account)) == localScores(); });
    }
}

// The garbage can't be parsed at all, while the wrong shape is valid JSON with the wrong types in
// its fields. The names become part of the test names, so they must be unique and have no spaces.
INSTANTIATE_TEST_SUITE_P(
    Online, FaultyServer,
    testing::Values(Fault{"Stalls"}, Fault{"Dies", {}, true}, Fault{"Fails", services::Answer{.status = 500}},
                    Fault{"SendsGarbage", services::Answer{.body = "\xFF<html>{\"id\":"}},
                    Fault{"SendsTheWrongShape", services::Answer{.body = R"({"id":[],"fields":7,"data":"x"})"}}),
    [](const auto& info) { return info.param.name; });

} // namespace
} // namespace game
