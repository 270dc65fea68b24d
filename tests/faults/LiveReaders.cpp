/*
 * Makes the readers that feed damaged data to a running game, its store or its local server. Each
 * maker gathers good samples, some by playing or by calling the server, and returns them with a
 * function that puts one damaged sample in place and runs it. Game files and saves go through
 * tour, which starts a game and lets a Monkey loose; links and console lines share one running
 * game through onTheMap; Town supplies the server for requests and for answers. Failure means an
 * exception, mostly by way of requireNothingUncaught.
 */
#include <fmt/format.h>

#include "faults/Monkey.h"
#include "faults/Reader.h"
#include "game/core/Blob.h"
#include "host/runtime/StoreFile.h"
#include "host/runtime/Stores.h"
#include "lumenkit/plugins/console/lkCommandManager.h"
#include "lumenkit/plugins/facebook/FacebookConnect.h"
#include "services/server/Database.h"
#include "support/Dialogs.h"
#include "support/LocalServices.h"

namespace faults {
namespace {

namespace fs = std::filesystem;
using host::Record;

/// Bad data may earn an error line, but never an exception that nobody expected.
void requireNothingUncaught(drive::Session& session) {
    for (const std::string& line : session.takeErrors()) {
        if (line.find("Uncaught Error") != line.npos) throw std::runtime_error(line);
    }
}

// Calls Monkey::act without Monkey::check, so error lines other than uncaught ones are let pass
// here.
void playAWhile(drive::Session& session, std::uint64_t seed) {
    Monkey monkey(session, seed);
    for (int gestures = 0; gestures < 12; ++gestures) monkey.act();
    requireNothingUncaught(session);
}

/// Into a level if there is a way, then by the title to the map and on to wherever the monkey goes.
void tour(const host::Launch& launch, std::uint64_t seed) {
    drive::Session session({.launch = launch, .seed = seed});
    if (launch.parameters.contains("level")) {
        // Whether the level became idle is not asked: a damaged one may not get there, and the
        // monkey plays on what there is.
        session.runUntil([] { return drive::logicState() == "idle"; }, 8);
    } else if (session.tap("mainPlayClicked", 12)) {
        session.seconds(1);
        session.tap("levelNodeClicked", 2);
    }
    playAWhile(session, seed);
}

// A path that names a skin gets that skin, so that the damaged file belongs to the one in use.
// Otherwise the seed decides: 8 gives "dragon" and 7 gives "cake".
const char* skinFor(std::string_view file, std::uint64_t seed) {
    if (file.find("cake") != file.npos || file.ends_with("/avatars.xml")) return "cake";
    return file.find("dragon") != file.npos || seed % 2 == 0 ? "dragon" : "cake";
}

/// One level at a time, so that the edits fall on the level that is played.
Reader level(const fs::path& app) {
    std::vector<Sample> levels;
    for (const auto& [name, map] : filesOf(app, "gamedata/maps/", ".xml")) {
        // The blank after the word keeps longer tag names that begin the same from matching.
        for (std::size_t at = map.find("<level "); at != map.npos; at = map.find("<level ", at + 1)) {
            const std::size_t body = map.find('>', at) + 1;
            // Keeps what lies between the tags and drops the level's own attributes. The name is
            // map1.xml whichever file the level came from, since that is the file the reader
            // replaces.
            levels.push_back({"gamedata/maps/map1.xml", map.substr(body, map.find("</level>", at) - body)});
        }
    }
    return {levels, [app](const Sample& sample, std::uint64_t seed) {
                // Wraps the level as number 2, the one the launch below asks for. The swap is a
                // local object so that it lasts until the tour is over.
                const Swapped swapped(app, {sample.name, "<map><level id=\"2\">" + sample.bytes + "</level></map>"});
                tour({.parameters = {{"level", "2"}}, .settings = {{"skin", skinFor("", seed)}}, .appDir = app}, seed);
            }};
}

Reader gameData(const fs::path& app) {
    std::vector<Sample> files = filesOf(app, "", ".xml");
    // Of the maps, map1.xml alone is kept; clips and the "-sd" files are left out.
    std::erase_if(files, [](const Sample& file) {
        return file.name.starts_with("clips/") || file.name.ends_with("-sd.xml") ||
               (file.name.starts_with("gamedata/maps/") && !file.name.ends_with("map1.xml"));
    });
    return {files, [app](const Sample& sample, std::uint64_t seed) {
                const Swapped swapped(app, sample);
                host::Launch launch{.settings = {{"skin", skinFor(sample.name, seed)}}, .appDir = app};
                // Uses other bits of the seed than skinFor does. Seed 13 is odd, so the skin is
                // "cake" unless the path decides; 13 / 2 = 6 is even, so it starts in a level; 13
                // / 4 = 3 makes that level 4.
                if (seed / 2 % 2 == 0) launch.parameters["level"] = std::to_string(1 + seed / 4 % 8);
                tour(launch, seed);
            }};
}

/// The file of a player who has come some way.
std::string playedSave(const fs::path& app) {
    const host::TempDir device;
    {
        // The inner block ends the session before its file is read, while the folder outlives
        // both.
        drive::Session session({.launch = {.appDir = app, .dataDir = device.path()}});
        session.tap("mainPlayClicked");
        session.seconds(1);
        for (const char* level : {"1", "2", "3"}) game::blob().setLevelHighScore(level, 9000);
        game::blob().addConsumable("powerup1", 3);
        game::blob().useConsumable("powerup1");
        game::blob().setLives(2);
        session.tap("levelNodeClicked");
        session.seconds(1);
    }
    return readFile(device.path() / "stores.db");
}

// Opens the damaged database without a game. Whatever the damage, a new value must still be
// flushed, or the last diagnostic line becomes the failure.
Reader storeFile(const fs::path& app) {
    return {{{"stores.db", playedSave(app)}}, [](const Sample& sample, std::uint64_t) {
                const support::TempDir device;
                // Static because the output function stays installed after this call, when a local
                // string would be gone.
                static std::string lastLine;
                host::diagnostics().output = [](host::Severity, std::string_view line) { lastLine = line; };
                host::Stores stores(device.write(sample.name, sample.bytes));
                stores.data("com.velbrook.bmehd.blob")["lives"] = 4;
                if (!stores.flush("com.velbrook.bmehd.blob")) throw std::runtime_error(lastLine);
            }};
}

Reader stores(const fs::path& app) {
    const std::string save = playedSave(app);
    // Declared before the database so that the folder is destroyed after it.
    const support::TempDir first;
    services::Database database(first.write("stores.db", save));
    std::vector<Sample> samples;
    for (const Record& row : database.run("SELECT name, data FROM stores ORDER BY name")) {
        samples.push_back({row.get("name").text(), row.get("data").text()});
    }
    // Unlike storeFile, this puts one damaged row into an otherwise good save, so the damage gets
    // past the database and reaches the game's own parsing.
    return {samples, [app, save](const Sample& sample, std::uint64_t seed) {
                const support::TempDir device;
                // The temporary StoreFile is gone by the end of this statement, before the game
                // opens the same file.
                host::StoreFile(device.write("stores.db", save)).write(sample.name, sample.bytes);
                tour({.appDir = app, .dataDir = device.path()}, seed);
            }};
}

/// For input that arrives while the game runs: one game takes many.
Reader onTheMap(const fs::path& app, const std::vector<std::string>& lines, void (*deliver)(const std::string&)) {
    // The function takes a plain pointer, so the lambdas passed as deliver cannot capture
    // anything. They may rely on a running game, which is started before each delivery if need be.
    Reader reader;
    for (const std::string& line : lines) reader.samples.push_back({"line", line});
    reader.read = [app, deliver, session = std::make_shared<std::optional<drive::Session>>()](const Sample& sample,
                                                                                              std::uint64_t) {
        // A game is replaced when it is quitting or has run for over 30 seconds. emplace destroys
        // the old session before it builds the new one, so two never overlap.
        if (!*session || (*session)->host().quitting() || (*session)->elapsedSeconds() > 30) {
            session->emplace(host::HeadlessOptions{.launch = {.appDir = app}}).tap("mainPlayClicked");
            (*session)->seconds(1);
        }
        deliver(sample.bytes);
        (*session)->frames();
        requireNothingUncaught(**session);
    };
    return reader;
}

Reader deepLink(const fs::path& app) {
    return onTheMap(app, {"emberhoard://level=12&from=a%20b+c&x=%C3%A9//rest", "x://a=\"1\"&&=&b"},
                    [](const std::string& link) { host::Host::current().invoked.emit({link}); });
}

Reader console(const fs::path& app) {
    std::vector<std::string> lines;
    {
        // The commands are listed while a game runs. The lines are copies, so they stay valid
        // after this session ends, which happens before onTheMap starts its own.
        drive::Session session({.launch = {.appDir = app}});
        session.tap("mainPlayClicked");
        session.seconds(1);
        for (const lumenkit::lkCommand* command : lumenkit::lkCommandManager::instance()->commands()) {
            // A command named "go" would give: go 12, and: go "some text", 3 0.5
            for (const char* rest : {" 12", " \"some text\", 3 0.5"}) lines.push_back(command->name() + rest);
        }
    }
    return onTheMap(app, lines, [](const std::string& line) { lumenkit::lkCommandManager::performCommand(line); });
}

/// A server on which the first account has a record, a friend with one, and mail.
struct Town {
    static constexpr const char* reportKey = "fuzzreportkey0000001";

    Town() {
        const support::LocalServices::Account other = server.signUp(accountNames[1]);
        for (const char* kind : {"gift", "ask"}) {
            const Record request{{"data", kind}, {"to", host::List{account.id}}};
            server.call("POST", "/graph/me/apprequests", request, other.token);
        }
        // The order matters: cloudToken keeps the last login, which has to be that of account, as
        // call() uses it on that account's behalf.
        for (const auto& [id, token] : {other, account}) {
            cloudToken = server.call("POST", "/cloud/g/login", Record{{"key", id}}, token).json.get("token").text();
            server.call("PUT", "/cloud/g/players/" + id, upload(id), cloudToken);
        }
    }

    static std::string upload(const std::string& id) {
        return R"({"version":0,"fields":{"highScores":[null,1200,9000],"purchases":{"a":true},"rating":{"a":"ready"},)"
               R"("consumablesReceived":{"com.velbrook.bmehd.powerup1":3},)"
               R"("consumablesUsed":{"com.velbrook.bmehd.powerup1":1},"facebookID":")" +
               id + "\"}}";
    }

    /// Each is named by its method and path.
    std::vector<Sample> calls() const {
        return {{"POST /graph/signin", fmt::format(R"({{"name":"{}","password":"open sesame"}})", accountNames[0])},
                {"POST /graph/signup", R"({"name":"Eve","password":"1234"})"},
                {"GET /graph/me", ""},
                {"GET /graph/me/friends", ""},
                {"GET /graph/me/apprequests", ""},
                {"POST /graph/me/apprequests", R"({"data":"gift","to":["1002"]})"},
                {"DELETE /graph/5000009", ""},
                {"GET /graph/1002/picture?width=50", ""},
                {"POST /cloud/g/login", R"({"key":"1001"})"},
                {"GET /cloud/g/players/1001", ""},
                {"PUT /cloud/g/players/1001", upload(account.id)},
                {"POST /cloud/g/query", R"({"condition":"facebookID IN ?","values":["1002"],"limit":10})"},
                {"POST /cloud/g/logs/event", R"({"name":"a","data":{"b":1}})"},
                {"GET /ads/interstitial", ""},
                {"POST /api/publickey", ""},
                {"POST /api/authenticate", "QUJDRA=="},
                {"POST /api/postanything", R"([{"SchemaId":"a","Data":"{}"}])"}};
    }

    // Splits at the first blank, so "GET /graph/me" becomes a method and a path, and blanks that
    // damage adds to a path stay in it. Player records and queries take the cloud token, the rest
    // the account's.
    support::LocalServices::Reply call(const std::string& name, const std::string& body) const {
        const std::size_t blank = name.find(' ');
        const bool asPlayer = name.find("/players/") != name.npos || name.ends_with("/query");
        return server.call(name.substr(0, blank), name.substr(blank + 1), body, asPlayer ? cloudToken : account.token);
    }

    // Members are initialised in this order, so the server exists before the first account signs
    // up, and both precede the constructor's body.
    support::LocalServices server{reportKey};
    support::LocalServices::Account account = server.signUp(accountNames[0]);
    std::string cloudToken;
};

Reader requests(const fs::path&) {
    const auto town = std::make_shared<Town>();
    std::vector<Sample> samples = town->calls();
    // Without a body, it is the path that gets edited.
    for (Sample& sample : samples) {
        if (!sample.bytes.empty()) continue;
        const std::size_t path = sample.name.find('/') + 1;
        // "GET /graph/me" becomes the name "GET /" with the bytes "graph/me". No call in the list
        // ends in a slash, so the slash tells the reader to join the two again.
        sample = {sample.name.substr(0, path), sample.name.substr(path)};
    }
    return {samples, [town](const Sample& sample, std::uint64_t) {
                const auto reply = sample.name.ends_with('/') ? town->call(sample.name + sample.bytes, "")
                                                              : town->call(sample.name, sample.bytes);
                // A refusal is a fair answer to a damaged request; a status of 500 or more is not.
                if (reply.status >= 500) throw std::runtime_error("the server failed");
            }};
}

// The reverse of requests: the server's good replies are damaged and given back to the game.
Reader answers(const fs::path& app) {
    const auto town = std::make_shared<Town>();
    std::vector<Sample> samples;
    for (const auto& [name, body] : town->calls()) {
        const auto reply = town->call(name, body);
        // The query is cut off, so "GET /graph/1002/picture?width=50" is stored as "GET
        // /graph/1002/picture".
        if (reply.status == 200) samples.push_back({name.substr(0, name.find('?')), host::toJson(reply.json)});
    }
    return {samples, [app, town](const Sample& sample, std::uint64_t seed) {
                Dice dice(seed);
                // Set before the session starts, so that even the first request meets it. One case
                // in five also carries an error status.
                town->server.answer(sample.name, {dice.oneIn(5) ? dice.pick({401, 403, 409, 500}) : 200, sample.bytes});
                host::Launch launch{.settings = town->server.settings(), .appDir = app};
                // The key is the one the server was made with, and "g" is the game's part of the
                // /cloud/g/ paths.
                host::layOver(launch.settings, {{"reportKey", Town::reportKey}, {"backendGameIdProduction", "g"}});

                drive::Session session({.launch = launch, .seed = seed});
                session.tap("mainPlayClicked");
                session.seconds(1);
                game::facebook()->userRequestLoginFacebook();
                support::fillInSignIn(session.host().stage(), accountNames[0], support::LocalServices::password);
                session.seconds(1);
                session.tap(dice.pick({"inboxButtonClicked", "levelNodeClicked"}), 1);
                playAWhile(session, seed);
            }};
}

} // namespace

// The names are what the command line accepts. A maker runs when its reader's turn comes, so
// samples that take a played game are not made for readers left out.
Readers liveReaders() {
    return {{"level", level},   {"gamedata", gameData}, {"storefile", storeFile}, {"stores", stores},
            {"link", deepLink}, {"console", console},   {"requests", requests},   {"answers", answers}};
}

} // namespace faults
