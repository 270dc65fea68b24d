/*
 * Handles accounts, sign-in, friends, gift requests and portraits on top of three database tables,
 * which are created when the routes are added. Signing up or in opens a session, and the routes
 * under `/graph/me` take the account id from that session and not from the request. Every other
 * account counts as a friend. Requests wait in the inbox of their recipient until that account
 * deletes them or newer ones push them out. Ids are numbers in the database but text in the JSON.
 */
#include <algorithm>

#include <fmt/format.h>

#include "services/server/Names.h"
#include "services/server/Pictures.h"
#include "services/server/Routes.h"
#include "services/server/Secrets.h"

namespace services {
namespace {

using host::List;
using host::Record;
using host::Value;

constexpr std::size_t maxNameBytes = 80;
constexpr std::size_t minPasswordBytes = 4;
constexpr std::size_t maxPasswordBytes = 200;
constexpr std::size_t maxRecipients = 1000;
/// What an inbox keeps: the newest requests, and no more from one sender than leaves room for others.
constexpr int keptPerRecipient = 100;
constexpr int keptFromOneSender = 50;
/// Wrong passwords for one name before each further try has to wait, twice as long each time up to the most.
constexpr int freeTries = 5;
// The waits run 4, 8, 16, 32, 64, 128 and 256 seconds, and then stay at 300.
constexpr int firstDelaySeconds = 4;
constexpr int maxDelaySeconds = 300;
/// Account and request ids are kept apart, so that one is never taken for the other.
constexpr int firstAccountId = 1001;
// Account ids would reach this only after 4,999,000 accounts. Both kinds fit the nine digits that
// the routes accept.
constexpr int firstRequestId = 5'000'001;

/// A new name, which others will see as it is.
std::string newNameField(const Value& body) {
    // `signIn` trims in the same way, so spaces typed around a name never matter.
    std::string name = trimmedName(textField(body, "name", maxNameBytes));
    require(usableName(name), 400, "That is not a usable name.");
    return name;
}

// Gives only the name of the account. The id is compared as text, so "01001" does not find account
// 1001; an id that passes is in its one usual spelling and can be compared as a string.
Record findAccount(const Call& call, const std::string& id) {
    Record account = call.database().first("SELECT name FROM accounts WHERE CAST(id AS TEXT) = ?", {id});
    require(!account.empty(), 404, "There is no such player.");
    return account;
}

// The record must hold the `id` column, which both callers select.
Answer welcome(const Call& call, const Record& account) {
    return json(Record{{"token", call.openSession(accountScope, account.get("id").toString())}});
}

Answer signUp(const Call& call) {
    const Value& body = call.json();
    const std::string name = newNameField(body);
    const std::string password = textField(body, "password", maxPasswordBytes);
    require(password.size() >= minPasswordBytes, 400,
            fmt::format("A password needs at least {} characters.", minPasswordBytes));
    // Before the database is taken, since the hash is slow on purpose.
    const std::string salt = randomToken();
    // `signIn` repeats this with the stored salt, so the two calls must stay alike.
    const std::string hash = passwordHash(password, salt);
    // The column ignores the case of ASCII letters, so "panda" is taken once "Panda" exists.
    require(call.database().first("SELECT id FROM accounts WHERE name = ?", {name}).empty(), 409,
            "That name is taken.");
    // `MAX` over an empty table still gives one row, with a null in it, so `COALESCE` makes the
    // first id 1001; the next is 1002.
    return welcome(call, call.database().first("INSERT INTO accounts SELECT COALESCE(MAX(id) + 1, ?), ?, ?, ? "
                                               "FROM accounts RETURNING id",
                                               {firstAccountId, name, salt, hash}));
}

/// Counts a try at signing in as a failure until it proves right, and refuses it while the name has to wait.
void countTry(const Call& call, const std::string& name) {
    // A name without failures has no row, and the lines below count on its missing numbers reading
    // as 0.
    const Record tried = call.database().first(
        "SELECT failures, until - unixepoch() AS wait FROM failed_signins WHERE name = ?", {name});
    const int wait = tried.get("wait").integer();
    // A refused try stops here, before anything is written, so it does not make the wait longer.
    require(wait <= 0, 429, fmt::format("Too many wrong passwords. Try again in {} s.", wait));
    const int failures = tried.get("failures").integer() + 1;
    // The fourth failure in a row sets no delay, the fifth sets 4 << 0 = 4 seconds, the eleventh 4
    // << 6 = 256, and the twelfth 512, cut to 300. Capping the shift at 8 keeps it from
    // overflowing after many failures, and 4 << 8 is already beyond the most.
    const int delay =
        failures < freeTries ? 0 : std::min(maxDelaySeconds, firstDelaySeconds << std::min(failures - freeTries, 8));
    // The row is keyed by the name alone, so names that have no account are counted and delayed as
    // well.
    call.database().run("INSERT OR REPLACE INTO failed_signins VALUES (?, ?, unixepoch() + ?)",
                        {name, failures, delay});
}

// An unknown name is not turned away early: it is counted, hashed and refused with the same text
// as a wrong password, so the answer does not tell whether the account exists.
Answer signIn(const Call& call) {
    const Value& body = call.json();
    const std::string name = trimmedName(textField(body, "name", maxNameBytes));
    const std::string& password = textField(body, "password", maxPasswordBytes);
    const Record account = call.database().first("SELECT * FROM accounts WHERE name = ?", {name});
    // Comes before the password is checked, and is committed before the slow hash, so that tries
    // made side by side are each counted and the 401 below comes after the count is stored.
    countTry(call, name);
    // The hash is slow on purpose, and needs nobody else to wait.
    call.commit();
    const std::string hash = passwordHash(password, account.get("salt").text());
    require(sameSecret(hash, account.get("hash").text()), 401, "Wrong name or password.");
    // A right password clears the failures, including the one just counted for this try.
    call.database().run("DELETE FROM failed_signins WHERE name = ?", {name});
    return welcome(call, account);
}

// Splits the name at its first space: "Red Panda Cub" gives "Red" and "Panda Cub", and a single
// word gives an empty last name.
Answer profile(const Call& call) {
    const std::string id = call.caller(accountScope);
    const std::string name = findAccount(call, id).get("name").text();
    const std::size_t space = name.find(' ');
    return json(Record{{"id", id},
                       {"name", name},
                       {"first_name", name.substr(0, space)},
                       {"last_name", space == std::string::npos ? "" : name.substr(space + 1)},
                       {"email", fmt::format("player{}@example.invalid", id)}});
}

Answer friends(const Call& call) {
    // Sorting follows the collation of the column, so small and capital ASCII letters are not kept
    // apart.
    const auto rows = call.database().run(
        "SELECT CAST(id AS TEXT) AS id, name FROM accounts WHERE id != ? ORDER BY name", {call.caller(accountScope)});
    return json(Record{{"data", List(rows.begin(), rows.end())}});
}

Answer listRequests(const Call& call) {
    List requests;
    // Oldest first. The join leaves out a request whose sender has no account.
    for (const Record& row : call.database().run("SELECT requests.id, data, sender, name FROM requests JOIN accounts "
                                                 "ON accounts.id = sender WHERE recipient = ? ORDER BY requests.id",
                                                 {call.caller(accountScope)})) {
        requests.emplace_back(
            Record{{"id", row.get("id").toString()},
                   {"data", row.get("data")},
                   {"from", Record{{"id", row.get("sender").toString()}, {"name", row.get("name")}}}});
    }
    return json(Record{{"data", requests}});
}

// Counts what is still in the inbox, so a sender may send again once the recipient has deleted
// some.
int pendingFrom(const Call& call, const std::string& sender, const std::string& recipient) {
    return call.database()
        .first("SELECT COUNT(*) AS count FROM requests WHERE recipient = ? AND sender = ?", {recipient, sender})
        .get("count")
        .integer();
}

Answer sendRequests(const Call& call) {
    const std::string sender = call.caller(accountScope);
    const Value& body = call.json();
    const std::string& data = body.get("data").text();
    require(data == "gift" || data == "ask", 400, "A request is a gift or an ask.");

    List sentTo;
    for (const std::string& recipient : textsField(body, "to", maxRecipients)) {
        // A recipient named twice gets one request: [1002, 1002, 1003] sends two in all.
        if (std::ranges::count(sentTo, Value(recipient)) > 0) continue;
        // Also makes the comparison with the sender sound, as another spelling of the same id is
        // not found.
        findAccount(call, recipient);
        require(recipient != sender, 400, "A request cannot go to its sender.");
        // Those who already have enough from this sender are left out of the answer, as not sent.
        if (pendingFrom(call, sender, recipient) >= keptFromOneSender) continue;
        call.database().run("INSERT INTO requests (sender, recipient, data) VALUES (?, ?, ?)",
                            {sender, recipient, data});
        // Runs after each insert, so an inbox of 100 that takes one more loses its oldest. Ids
        // only grow, so the highest are the newest.
        call.database().run(
            "DELETE FROM requests WHERE recipient = ? AND id NOT IN "
            "(SELECT id FROM requests WHERE recipient = ? ORDER BY id DESC LIMIT ?)",
            {recipient, recipient, keptPerRecipient});
        sentTo.emplace_back(recipient);
    }
    return json(Record{{"to", sentTo}});
}

Answer deleteRequest(const Call& call) {
    // The recipient is part of the condition, so a request in another inbox gives the same 404 as
    // one that does not exist. The returned id shows whether a row was deleted.
    const auto deleted = call.database().run("DELETE FROM requests WHERE id = ? AND recipient = ? RETURNING id",
                                             {call.pathPart(1), call.caller(accountScope)});
    require(!deleted.empty(), 404, "You have no such request.");
    return json(Record{{"success", true}});
}

int pictureSize(const Call& call) {
    constexpr int usual = 200, largest = 512;
    if (!call.http.has_param("width")) return usual;
    // Text that does not start with a number reads as 0, and a huge number as the largest long, so
    // the range check refuses both. Text after the digits is ignored: "64px" is 64.
    const long width = std::strtol(call.http.get_param_value("width").c_str(), nullptr, 10);
    // The upper bound also limits the work and memory of one picture: 512 * 512 pixels of 4 bytes
    // are 1 MiB.
    require(width >= 1 && width <= largest, 400, fmt::format("The width must be from 1 to {}.", largest));
    return static_cast<int>(width);
}

Answer pictureAddress(const Call& call) {
    findAccount(call, call.pathPart(1));
    // Points to the route of `picture`. The width is checked here already, so a bad one fails now
    // and not when the picture is loaded.
    const std::string url =
        fmt::format("{}/graph/{}/picture.png?width={}", call.baseUrl(), call.pathPart(1), pictureSize(call));
    return json(Record{{"data", Record{{"url", url}, {"is_silhouette", false}}}});
}

Answer picture(const Call& call) {
    findAccount(call, call.pathPart(1));
    // The route allows at most nine digits, which always fit an int.
    return {.body = portraitPng(std::stoi(call.pathPart(1)), pictureSize(call)), .contentType = "image/png"};
}

} // namespace

void addSocialRoutes(Api& api) {
    Database& database = api.database();
    database.run(
        "CREATE TABLE IF NOT EXISTS accounts (id INTEGER PRIMARY KEY, name TEXT UNIQUE COLLATE NOCASE, "
        "salt TEXT, hash TEXT)");
    // Ignores case as the accounts do, so writing a name differently gives no fresh tries.
    database.run(
        "CREATE TABLE IF NOT EXISTS failed_signins (name TEXT PRIMARY KEY COLLATE NOCASE, failures INTEGER, "
        "until INTEGER)");
    // With `AUTOINCREMENT` the id of a deleted request is never given out again, so a repeated
    // delete cannot hit a newer request.
    database.run(
        "CREATE TABLE IF NOT EXISTS requests (id INTEGER PRIMARY KEY AUTOINCREMENT, sender INTEGER, "
        "recipient INTEGER, data TEXT)");
    // Serves the count per sender as well as the lookups by recipient alone.
    database.run("CREATE INDEX IF NOT EXISTS requests_by_recipient ON requests (recipient, sender)");
    // Inboxes filled before there was a bound keep their newest.
    database.run(
        "DELETE FROM requests WHERE id IN (SELECT id FROM (SELECT id, ROW_NUMBER() OVER "
        "(PARTITION BY recipient ORDER BY id DESC) AS newer FROM requests) WHERE newer > ?)",
        {keptPerRecipient});
    // SQLite keeps the last id given out in this table, which exists only once an `AUTOINCREMENT`
    // table has been created. Storing 5,000,000 makes the first request 5,000,001, and the
    // condition leaves the counter alone on later starts.
    database.run(
        "INSERT INTO sqlite_sequence SELECT 'requests', ? "
        "WHERE NOT EXISTS (SELECT 1 FROM sqlite_sequence WHERE name = 'requests')",
        {firstRequestId - 1});

    // These two need no session, since they are what opens one.
    api.post("/graph/signup", {smallBody}, signUp);
    api.post("/graph/signin", {smallBody}, signIn);
    api.get("/graph/me", profile, forAccount());
    api.get("/graph/me/friends", friends, forAccount());
    api.get("/graph/me/apprequests", listRequests, forAccount());
    api.post("/graph/me/apprequests", forAccount(recordBody), sendRequests);
    api.remove(R"(/graph/(\d{1,9}))", deleteRequest, forAccount());
    // Added without `forAccount`, so pictures can be fetched without a session.
    api.get(R"(/graph/(\d{1,9})/picture)", pictureAddress);
    api.get(R"(/graph/(\d{1,9})/picture\.png)", picture);
}

} // namespace services
