/*
 * Runs the services on a local port and checks their answers over HTTP: accounts, requests between
 * players, cloud records, pictures, reports and logs. Most tests share a fixture with two
 * accounts, Ann and Bob, who each hold a token for the graph calls and trade it for a second one
 * at the cloud login. A refusal is judged by its status and, where it matters, by reading the
 * state back to see that nothing changed. Tests that need partial or slow requests write to a raw
 * connection, and the last one runs the services as a separate program.
 */
#include <atomic>
#include <sstream>
#include <thread>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "host/desktop/ChildProcess.h"
#include "host/runtime/Crypto.h"
#include "host/runtime/PictureCodec.h"
#include "host/runtime/Xml.h"
#include "support/LocalServices.h"
#include "support/RawConnection.h"
#include "support/Waiting.h"

namespace {

using host::List;
using host::Record;
using host::Value;
using support::LocalServices;
using testing::HasSubstr;
using testing::Not;

struct ServerTest : testing::Test {
    // Trades the account's graph token for one that the cloud calls take. The two kinds are not
    // interchangeable: each is refused with 401 where the other is wanted.
    std::string cloudToken(const LocalServices::Account& account) {
        return server.call("POST", "/cloud/game/login", Record{{"key", account.id}}, account.token)
            .json.get("token")
            .text();
    }
    // The version is the one the caller last saw. The server takes the fields only if it still
    // matches, and answers with the next, so a first upload sends 0 and gets 1.
    LocalServices::Reply upload(const std::string& id, const std::string& token, int version, const Record& fields) {
        return server.call("PUT", "/cloud/game/players/" + id, Record{{"version", version}, {"fields", fields}}, token);
    }
    List requestsOf(const LocalServices::Account& account) {
        return server.call("GET", "/graph/me/apprequests", {}, account.token).json.get("data").list();
    }

    // Must be declared before the accounts, since members are initialized in order and both sign
    // up through it.
    LocalServices server;
    LocalServices::Account ann = server.signUp("Ann van Dyke");
    LocalServices::Account bob = server.signUp("Bob");
};

TEST_F(ServerTest, SignsInByPasswordAndKeepsNoSecretInTheClear) {
    const auto signIn = [&](const char* name, const char* password) {
        return server.call("POST", "/graph/signin", Record{{"name", name}, {"password", password}});
    };
    EXPECT_EQ(signIn("Bob", "guess").status, 401);
    // An unknown name gets the same 401 as a wrong password, so the answer does not tell which
    // names exist. The quote in the next name is matched as plain text.
    EXPECT_EQ(signIn("Nobody", LocalServices::password).status, 401);
    EXPECT_EQ(signIn("Bob' OR 1=1 --", LocalServices::password).status, 401);

    // The database file is read only once the server has stopped and no longer writes to it.
    server.stop();
    const auto file = server.folder().path() / "services.db";
    std::ostringstream bytes;
    bytes << std::ifstream(file, std::ios::binary).rdbuf();
    EXPECT_THAT(bytes.str(),
                AllOf(HasSubstr("Bob"), Not(HasSubstr(LocalServices::password)), Not(HasSubstr(bob.token))));
    using enum std::filesystem::perms;
    EXPECT_EQ(std::filesystem::status(file).permissions(), owner_read | owner_write);

    server.start();
    // The restart shows that accounts outlast the process, and the odd spelling that a name is
    // matched without regard to case or outer spaces.
    const std::string token = signIn(" ann VAN dyke ", LocalServices::password).json.get("token").text();
    const Value profile = server.call("GET", "/graph/me", {}, token).json;
    EXPECT_EQ(profile.get("id"), ann.id);
    EXPECT_EQ(profile.get("first_name"), "Ann");
    // The full name is split at its first space, so all that follows belongs to the last name.
    EXPECT_EQ(profile.get("last_name"), "van Dyke");
    // The list holds the other account but not the caller's own.
    EXPECT_EQ(server.call("GET", "/graph/me/friends", {}, token).json.get("data"),
              (List{Record{{"id", bob.id}, {"name", "Bob"}}}));
}

TEST_F(ServerTest, RepeatedWrongPasswordsMakeTheNameWait) {
    const auto signIn = [&](const char* name, const char* password) {
        return server.call("POST", "/graph/signin", Record{{"name", name}, {"password", password}}).status;
    };
    // Five failures use up the tries for this name. The next call spells it differently, yet is
    // held back too, so failures are counted under the same loose form of the name that sign-in
    // matches.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(signIn("Bob", "guess"), 401);
    EXPECT_EQ(signIn(" bob ", LocalServices::password), 429) << "even the right password waits";
    EXPECT_EQ(signIn("Ann van Dyke", LocalServices::password), 200) << "other names do not";
}

TEST_F(ServerTest, ANameMustShowALetterAndNothingInvisibleOrUnassigned) {
    const struct {
        // An empty kept means that the name must be refused. Outer spaces, even the no-break and
        // the wide one, are trimmed and inner ones stay, while a zero-width or direction mark
        // spoils the whole name instead of being removed.
        std::string given, kept;
    } names[] = {
        {"\u00a0Zo\u00eb\u3000", "Zo\u00eb"},
        {"\u674e \u96f7", "\u674e \u96f7"},
        {"\u200b\u200b", ""},
        {"\u202eevil\u202c name", ""},
        {"Bob\u200b", ""},
        {"\u0378x", ""},
        {"1234", ""},
        {"\u3000", ""},
        {"a\tb", ""},
    };
    for (const auto& [given, kept] : names) {
        const auto reply =
            server.call("POST", "/graph/signup", Record{{"name", given}, {"password", LocalServices::password}});
        if (kept.empty()) {
            EXPECT_EQ(reply.status, 400) << given;
        } else {
            EXPECT_EQ(server.call("GET", "/graph/me", {}, reply.json.get("token").text()).json.get("name"), kept);
        }
    }
}

TEST_F(ServerTest, ARequestComesFromTheCallerAndBelongsToItsRecipient) {
    // Names Bob twice as recipient and once as sender. The duplicate is dropped, and the sender is
    // taken from the token, not from the body.
    const Record forged{{"data", "gift"}, {"to", List{bob.id, bob.id}}, {"from", bob.id}};
    EXPECT_EQ(server.call("POST", "/graph/me/apprequests", forged, ann.token).json.get("to"), List{bob.id});

    EXPECT_TRUE(requestsOf(ann).empty());
    const List inbox = requestsOf(bob);
    ASSERT_EQ(inbox.size(), 1U);
    EXPECT_EQ(inbox[0].get("from"), (Record{{"id", ann.id}, {"name", "Ann van Dyke"}}));

    const std::string path = "/graph/" + inbox[0].get("id").text();
    // Ann sent this request but may not delete it. She gets 404, just as Bob does for one already
    // gone, so the answer does not reveal that it exists.
    EXPECT_EQ(server.call("DELETE", path, {}, ann.token).status, 404);
    EXPECT_EQ(server.call("DELETE", path, {}, bob.token).status, 200);
    EXPECT_EQ(server.call("DELETE", path, {}, bob.token).status, 404);
}

TEST_F(ServerTest, AnInboxKeepsTheNewestRequestsAndRoomForOtherSenders) {
    const auto send = [&](const LocalServices::Account& from, int count) {
        int sent = 0;
        for (int i = 0; i < count; ++i) {
            const Record gift{{"data", "gift"}, {"to", List{bob.id}}};
            // A request that finds no room still gets an answer, only with an empty "to", so the
            // sizes add up to the number delivered.
            sent += static_cast<int>(
                server.call("POST", "/graph/me/apprequests", gift, from.token).json.get("to").list().size());
        }
        return sent;
    };
    // One sender may have 50 requests waiting in an inbox, so the last 10 of these 60 are not
    // delivered.
    EXPECT_EQ(send(ann, 60), 50) << "the rest are answered as not sent";
    const LocalServices::Account cy = server.signUp("Cy");
    const LocalServices::Account dee = server.signUp("Dee");
    EXPECT_EQ(send(cy, 45), 45);
    EXPECT_EQ(send(dee, 15), 15);

    const List inbox = requestsOf(bob);
    // 50 + 45 + 15 makes 110, and an inbox holds 100, so the 10 oldest are dropped. These are all
    // Ann's, which leaves her 40.
    ASSERT_EQ(inbox.size(), 100U);
    const auto from = [&](std::size_t at) { return inbox[at].get("from").get("id"); };
    EXPECT_EQ(from(0), ann.id) << "the oldest went first";
    EXPECT_EQ(
        std::ranges::count_if(inbox, [&](const Value& request) { return request.get("from").get("id") == ann.id; }),
        40);
    EXPECT_EQ(from(99), dee.id);
    // Ann's limit counts what is still in the inbox, now 40, and not what she has ever sent.
    EXPECT_EQ(send(ann, 1), 1) << "once some have gone, there is room again";
}

TEST_F(ServerTest, AStaleUploadIsRejectedWithTheCloudsRecord) {
    const std::string token = cloudToken(ann);
    EXPECT_EQ(upload(ann.id, token, 0, {{"score", 1}}).json.get("version"), 1);

    // The record is at version 1 by now, so a second upload based on 0 would overwrite fields its
    // sender has not seen. The 409 carries the stored fields, so the client can merge them and try
    // again with version 1.
    const auto stale = upload(ann.id, token, 0, {{"score", 2}});
    EXPECT_EQ(stale.status, 409);
    EXPECT_EQ(stale.json.get("fields"), (Record{{"score", 1}}));
    EXPECT_EQ(upload(ann.id, token, 1, {{"score", 2}}).status, 200);
}

TEST_F(ServerTest, RefusesWhatIsMalformedOrNotTheCallersAndChangesNothing) {
    const std::string annCloud = cloudToken(ann);
    const std::string bobCloud = cloudToken(bob);
    const std::string record = "/cloud/game/players/" + ann.id;
    const std::string requests = "/graph/me/apprequests";
    const auto version0 = [](Value fields) { return Record{{"version", 0}, {"fields", std::move(fields)}}; };
    const auto account = [](std::string name, const char* password) {
        return Record{{"name", name}, {"password", password}};
    };
    // A 401 means that the token is absent, unknown, of the wrong kind or for another game; a 403
    // that it is valid but belongs to another account. A 413 is about size alone: 30,000 brackets
    // pass that check and fail as JSON with 400, while 70,000 characters in a record are too many.
    // A list of recipients stands or falls as a whole, so one unknown id also keeps the gift from
    // Bob.
    const struct {
        int status;
        std::string method, path;
        Value body;
        // Rows that leave this out call with an empty token, that is, without a session.
        std::string token;
    } cases[] = {
        {409, "POST", "/graph/signup", account("BOB", "password")},
        {400, "POST", "/graph/signup", account("Cy", "abc")},
        {400, "POST", "/graph/signup", account("   ", "password")},
        {400, "POST", "/graph/signup", account("two\nlines", "password")},
        {400, "POST", "/graph/signup", account(std::string(81, 'x'), "password")},
        {400, "POST", "/graph/signup", "{"},
        {401, "GET", "/graph/me", {}, "made-up"},
        {401, "GET", requests, {}, annCloud},
        {401, "POST", requests, Record{{"data", "gift"}, {"to", List{bob.id}}}},
        {404, "POST", requests, Record{{"data", "gift"}, {"to", List{bob.id, "7"}}}, ann.token},
        {400, "POST", requests, Record{{"data", "gift"}, {"to", List{bob.id, ann.id}}}, ann.token},
        {400, "POST", requests, Record{{"data", "bomb"}, {"to", List{bob.id}}}, ann.token},
        {400, "POST", requests, Record{{"data", "ask"}, {"to", bob.id}}, ann.token},
        {400, "GET", "/graph/" + ann.id + "/picture.png?width=99999"},
        {401, "POST", "/cloud/game/login", Record{{"key", ann.id}}},
        {403, "POST", "/cloud/game/login", Record{{"key", ann.id}}, bob.token},
        {403, "GET", record, {}, bobCloud},
        {403, "PUT", record, version0(Record{}), bobCloud},
        {401, "PUT", record, version0(Record{}), ann.token},
        {401, "PUT", "/cloud/other/players/" + ann.id, version0(Record{}), annCloud},
        {400, "PUT", record, version0(List{}), annCloud},
        {400, "PUT", record, version0(Record{{"facebookID", bob.id}}), annCloud},
        {400, "PUT", record, std::string(30'000, '['), annCloud},
        {413, "PUT", record, version0(Record{{"junk", std::string(70'000, 'x')}}), annCloud},
        {413, "PUT", record, std::string(17 << 20, ' '), annCloud},
        {413, "POST", "/analytics/events", Record{{"name", "n"}, {"data", Record{{"junk", std::string(70'000, 'x')}}}}},
        {413, "POST", "/graph/signup", account(std::string(5000, 'x'), "password")},
        {401, "POST", "/cloud/game/query",
         Record{{"condition", "facebookID IN ?"}, {"values", List{"1"}}, {"limit", 1}}},
        {400, "POST", "/cloud/game/query", Record{{"condition", "1"}, {"values", List{"1"}}, {"limit", 1}}, annCloud},
        {400, "POST", "/cloud/game/logs/event", Record{{"data", Record{}}}},
        {404, "GET", "/files/%2e%2e/services.db"},
    };
    for (const auto& bad : cases) {
        EXPECT_EQ(server.call(bad.method, bad.path, bad.body, bad.token).status, bad.status)
            << bad.method << ' ' << bad.path << ' ' << bad.body.toString().substr(0, 80);
    }

    // Built by hand because the request needs a header of its own, which the table has no column
    // for.
    const host::Request packed{
        .url = server.url() + "/analytics/events", .method = "POST", .headers = {{"Content-Encoding", "gzip"}}};
    EXPECT_EQ(host::fetchHttp(packed, {}).status, 411);

    // From here on the state is read back: one friend means that no sign-up went through, and
    // version 0 that no upload did.
    EXPECT_EQ(server.call("GET", "/graph/me/friends", {}, ann.token).json.get("data").list().size(), 1U);
    EXPECT_TRUE(requestsOf(bob).empty());
    EXPECT_EQ(server.call("GET", record, {}, annCloud).json.get("version"), 0);
    EXPECT_TRUE(server.log("event").empty());
}

TEST_F(ServerTest, RefusesABodyThatIsTooLargeOrUnsignedBeforeItArrives) {
    const std::string bearer = "Authorization: Bearer " + ann.token + "\r\n";
    // Each head announces a body that is never sent, so a server that waited for the body before
    // checking the token or the length could not answer. The allowed length depends on the path:
    // 30,000 gets as far as the token check for requests, while 5,000 is already too much for
    // signing in.
    const struct {
        int status;
        std::string head;
    } cases[] = {
        {401, "POST /graph/me/apprequests HTTP/1.1\r\nContent-Length: 30000\r\n"},
        {413, "POST /graph/me/apprequests HTTP/1.1\r\nContent-Length: 1000000\r\n" + bearer},
        {413, "POST /graph/signin HTTP/1.1\r\nContent-Length: 5000\r\n"},
        {401, "PUT /cloud/game/players/" + ann.id + " HTTP/1.1\r\nContent-Length: 60000\r\n" + bearer},
        {403, "POST /api/postanything HTTP/1.1\r\nContent-Length: 10000000\r\nAuthorization-Session: made-up\r\n"},
    };
    for (const auto& refused : cases) {
        const support::RawConnection connection(server.port());
        // The blank line ends the head, and nothing follows it.
        connection.send(refused.head + "Host: localhost\r\n\r\n");
        EXPECT_EQ(connection.status(), refused.status) << refused.head;
    }
}

TEST_F(ServerTest, AnswersWhileOtherClientsHoldConnectionsOpenWithoutARequest) {
    // These 40 connections send nothing at all, and the 20 threads below hold one more each, so 60
    // are open when the real call is made.
    std::vector<std::unique_ptr<support::RawConnection>> idle;
    for (int i = 0; i < 40; ++i) idle.push_back(std::make_unique<support::RawConnection>(server.port()));
    // Both atomics are declared before the threads that use them. A jthread joins when it is
    // destroyed, and locals go in reverse order, so the threads have ended before these do.
    std::atomic<bool> answered = false;
    std::atomic<int> dropped = 0;
    std::vector<std::jthread> tricklers;
    for (int i = 0; i < 20; ++i) {
        tricklers.emplace_back([&] {
            const support::RawConnection slow(server.port());
            const std::string head =
                "POST /graph/signin HTTP/1.1\r\nHost: localhost\r\nX-Slow: " + std::string(60, 'a');
            // The head has no closing blank line, so it never becomes a request. At a byte every
            // 100 milliseconds its 114 bytes take over 11 seconds, unless the answer comes first.
            for (std::size_t at = 0; at < head.size() && !answered; ++at) {
                if (!slow.send(head.substr(at, 1))) ++dropped;
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
            }
        });
    }

    EXPECT_EQ(server.call("GET", "/graph/me", {}, ann.token).status, 200);
    // Has to be read before answered is set, because the threads then leave their loops and close
    // their connections themselves.
    const bool othersHeld = std::ranges::all_of(idle, &support::RawConnection::waiting) && dropped == 0;
    answered = true;
    EXPECT_TRUE(othersHeld) << "the call was answered only once the others had been dropped";
}

TEST_F(ServerTest, ServesPicturesAndTheFilesOfItsDataFolder) {
    const auto pictureOf = [&](const std::string& id) {
        // With redirect=0 the reply is JSON that holds the picture's address, which is then
        // fetched in a second call.
        const Value data = server.call("GET", "/graph/" + id + "/picture?redirect=0&width=64&c=1").json.get("data");
        EXPECT_EQ(data.get("is_silhouette"), false);
        return host::fetchHttp({.url = data.get("url").text()}, {}).body;
    };
    EXPECT_EQ(host::decodePicture(pictureOf(ann.id)).width(), 64);
    EXPECT_NE(pictureOf(ann.id), pictureOf(bob.id));

    // Written while the server is running, so the file is found without a restart. The query added
    // to its address below does not get in the way.
    server.folder().write("files/builds.xml", "<builds/>");
    EXPECT_EQ(host::fetchHttp({.url = server.settings().get("buildsListUrl").text() + "?c=5"}, {}).body, "<builds/>");
}

TEST_F(ServerTest, TakesReportsOnlyUnderAnEncryptedSessionOfThisRun) {
    // The public key comes as XML inside the JSON reply, with modulus and exponent in base64.
    const auto key = host::Xml::parse(server.call("POST", "/api/publickey", "test").json.get("PublicKey").text());
    const auto encrypt = [&](const std::string& text) {
        // The text is turned into UTF-16 before it is encrypted, and the result into base64; the
        // server has to undo the same steps in reverse.
        const host::RsaPublicKey rsa{*host::fromBase64(key.child("Modulus").text()),
                                     *host::fromBase64(key.child("Exponent").text())};
        return host::toBase64(*host::rsaEncrypt(rsa, host::toUtf16(text)));
    };
    const auto post = [&](const std::string& token, const List& reports) {
        return host::fetchHttp({.url = server.url() + "/api/postanything",
                                .method = "POST",
                                .headers = {{"Authorization-Session", token}, {"Content-Type", "application/json"}},
                                .body = host::toJson(reports)},
                               {})
            .status;
    };
    // Two ways to fail: the wrong key properly encrypted, and the right key sent in the clear.
    EXPECT_EQ(server.call("POST", "/api/authenticate", encrypt("another key")).status, 403);
    EXPECT_EQ(server.call("POST", "/api/authenticate", "test-report-key").status, 403);
    const std::string session =
        server.call("POST", "/api/authenticate", encrypt("test-report-key")).json.get("SessionId").text();

    const Record report{{"SchemaId", "move_taken"}, {"Data", R"({"level":3})"}};
    // The session id counts only when encrypted, so sending it as it was received is refused.
    EXPECT_EQ(post(session, {report}), 403);
    EXPECT_EQ(post(encrypt("made up"), {report}), 403);
    // The second report lacks its data, which fails the whole batch. The good report beside it is
    // not logged either, as the single entry at the end shows.
    EXPECT_EQ(post(encrypt(session), {report, Record{{"SchemaId", "no_data"}}}), 400);
    // The spaces keep the data valid JSON, so it is refused for its length alone.
    EXPECT_EQ(post(encrypt(session), {Record{{"SchemaId", "big"}, {"Data", "[" + std::string(70'000, ' ') + "]"}}}),
              400);
    EXPECT_EQ(post(encrypt(session), {report}), 200);

    server.stop();
    server.start();
    // A session ends with the run that issued it, but the log outlasts the restart. Its one entry
    // has the schema id as its name and the data parsed from text into a record.
    EXPECT_EQ(post(encrypt(session), {report}), 403);
    EXPECT_EQ(server.log("report"), (std::vector{Record{{"name", "move_taken"}, {"data", Record{{"level", 3}}}}}));
}

TEST(ServerLogs, KeepTheNewestEntriesWithinTheirSize) {
    const support::TempDir data;
    // Declared after the folder, so the server is destroyed before the folder it writes to.
    const services::Server server({.dataDir = data.path(), .keptLogBytes = 8000});
    for (int i = 0; i < 40; ++i) {
        const Record entry{{"name", fmt::format("e{}", i)}, {"data", Record{{"pad", std::string(1000, 'x')}}}};
        host::fetchHttp({.url = server.url() + "/analytics/events", .method = "POST", .body = host::toJson(entry)}, {});
    }
    const auto kept = server.log("analytics");
    ASSERT_GE(kept.size(), 5U);
    // The padding alone takes 1000 bytes an entry, so eight entries with their names could not fit
    // in 8000.
    EXPECT_LE(kept.size(), 7U);
    // The kept entries must be an unbroken run up to e39: if 7 are left, the first is e33.
    EXPECT_EQ(kept.front().get("name"), fmt::format("e{}", 40 - kept.size())) << "the newest are kept, in order";
    EXPECT_EQ(kept.back().get("name"), "e39");
}

TEST(ServerLogs, TakeOnlySoMuchAtATimeFromCallersWithoutASession) {
    const support::TempDir data;
    const services::Server server({.dataDir = data.path()});
    const std::string entry =
        host::toJson(Record{{"name", "flood"}, {"data", Record{{"pad", std::string(60'000, 'x')}}}});
    // Posted until refused: how soon depends on how much faster than a second's allowance this machine posts.
    std::vector<int> statuses;
    // The test for an empty list comes first because back() needs an element. The cap of 1000 ends
    // the loop if no refusal comes, and the check for a 429 then fails.
    while (statuses.size() < 1000 && (statuses.empty() || statuses.back() != 429)) {
        statuses.push_back(host::fetchHttp({.url = server.url() + "/analytics/events",
                                            .method = "POST",
                                            .headers = {{"Content-Type", "application/json"}},
                                            .body = entry},
                                           {})
                               .status);
    }
    EXPECT_EQ(statuses.front(), 200);
    EXPECT_THAT(statuses, testing::Contains(429));
    EXPECT_THAT(statuses, testing::Each(testing::AnyOf(200, 429)));
}

TEST(ServicesProgram, ServesOnLoopbackUntilInterruptedAndWillNotShareAPort) {
    const support::TempDir data;
    const auto command = [&](const std::string& port) {
        return std::vector<std::string>{HOARD_SERVICES_PROGRAM, "--port", port, "--data-dir", data.path()};
    };
    // Port 0 lets the system pick a free one, so the test has to learn the real port from the
    // program's output.
    host::ChildProcess program(command("0"), host::ChildProcess::Output::captured);
    // The output may arrive in pieces, and a port cut short would still parse as a number, so this
    // waits for the end of the line.
    ASSERT_TRUE(support::eventually([&] { return program.output().ends_with('\n'); }));
    const std::string url = program.output().substr(program.output().rfind("http"));
    EXPECT_THAT(url, testing::StartsWith("http://127.0.0.1:"));
    // stoi stops at the line break after the digits, which leaves the bare port for the next
    // address and the second program.
    const std::string port = std::to_string(std::stoi(url.substr(url.rfind(':') + 1)));
    EXPECT_TRUE(host::fetchHttp({.url = "http://127.0.0.1:" + port + "/privacy.html"}, {}).ok());

    host::ChildProcess second(command(port));
    // The first program still holds the port, so the second has to give up by itself with exit
    // code 1.
    EXPECT_TRUE(support::eventually([&] { return second.exitCode() == 1; }));
    second.interrupt();
    program.interrupt();
    // An interrupt counts as a normal end, so the exit code is 0.
    EXPECT_TRUE(support::eventually([&] { return program.exitCode() == 0; }));
}

} // namespace
