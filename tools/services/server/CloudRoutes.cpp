/*
 * Serves the saved player records of each game over HTTP: login, download, upload and query. Login
 * trades an account session for a token that holds only within one game, and the other routes ask
 * for that token. A record carries a version that each accepted upload raises, so an upload made
 * from an outdated copy is turned away. Fields are stored as JSON text and parsed again on the way
 * out.
 */
#include "host/runtime/Json.h"
#include "services/server/Routes.h"

namespace services {
namespace {

using host::List;
using host::Record;
using host::Value;

constexpr int maxQueryResults = 100;
constexpr std::size_t maxQueryValues = 5000;

/// Each game id has its own records; a record has the id of the account that owns it.
std::string game(const Call& call) { return call.pathPart(1); }

// The game's id is part of the scope, so a token from one game does not open another's records.
std::string playerScope(const Call& call) { return "player of " + game(call); }

Record describe(Record row) {
    row["fields"] = host::parseJson(row.get("fields").text()).value_or(Record{});
    return row;
}

Record readPlayer(const Call& call, const std::string& id) {
    return describe(
        call.database().first("SELECT id, version, fields FROM players WHERE game = ? AND id = ?", {game(call), id}));
}

// Needs a route whose second group is the player's id; the id returned comes from the token.
std::string ownPlayerId(const Call& call) {
    std::string id = call.caller(playerScope(call));
    require(id == call.pathPart(2), 403, "That is another player's record.");
    return id;
}

Answer login(const Call& call) {
    const std::string id = call.caller(accountScope);
    require(textField(call.json(), "key", 100) == id, 403, "That key belongs to another player.");
    // An existing record stays as it is; only a first login creates one, at version 0. The table's
    // primary key on game and id is what makes the insert skip duplicates.
    call.database().run("INSERT OR IGNORE INTO players VALUES (?, ?, 0, '{}')", {game(call), id});
    Record player = readPlayer(call, id);
    player["token"] = call.openSession(playerScope(call), id);
    return json(player);
}

Answer download(const Call& call) { return json(readPlayer(call, ownPlayerId(call))); }

Answer upload(const Call& call) {
    const std::string id = ownPlayerId(call);
    const Value& body = call.json();
    const Value& fields = body.get("fields");
    require(body.get("version").isNumber() && fields.isRecord(), 400, "An upload needs a version and fields.");
    const Value& boundTo = fields.get("facebookID");
    require(boundTo.isNone() || boundTo == "" || boundTo == id, 400, "A record cannot be bound to another player.");

    const Record stored = readPlayer(call, id);
    // With version 3 stored, an upload that names 3 is saved as 4. A second one that still names 3
    // gets 409 and the stored record, from which the client can catch up.
    if (stored.get("version") != body.get("version")) return json(stored, 409);
    call.database().run("UPDATE players SET version = version + 1, fields = ? WHERE game = ? AND id = ?",
                        {host::toJson(fields), game(call), id});
    return json(readPlayer(call, id));
}

Answer query(const Call& call) {
    call.caller(playerScope(call));
    const Value& body = call.json();
    require(body.get("condition") == "facebookID IN ?", 400, "The only condition known is \"facebookID IN ?\".");
    textsField(body, "values", maxQueryValues);
    const int limit = body.get("limit").integer();
    require(limit >= 1 && limit <= maxQueryResults, 400, "The limit is out of range.");

    List players;
    // The values travel as one JSON array in a single parameter, so the statement stays the same
    // for 1 or 5000 of them. If more players match than the limit allows, those with the lowest
    // ids are returned.
    for (const Record& row :
         call.database().run("SELECT id, version, fields FROM players WHERE game = ? AND "
                             "json_extract(fields, '$.facebookID') IN (SELECT value FROM json_each(?)) "
                             "ORDER BY id LIMIT ?",
                             {game(call), host::toJson(body.get("values")), limit})) {
        players.emplace_back(describe(row));
    }
    return json(Record{{"players", players}});
}

} // namespace

void addCloudRoutes(Api& api) {
    api.database().run(
        "CREATE TABLE IF NOT EXISTS players (game TEXT, id TEXT, version INTEGER, fields TEXT, "
        "PRIMARY KEY (game, id))");
    const std::string root = R"(/cloud/(\w{1,64}))";
    const Intake player{recordBody, [](const Call& call) { call.caller(playerScope(call)); }};
    api.post(root + "/login", forAccount(smallBody), login);
    api.get(root + R"(/players/(\w{1,64}))", download, {0, player.admit});
    api.put(root + R"(/players/(\w{1,64}))", player, upload);
    api.post(root + "/query", player, query);
}

} // namespace services
