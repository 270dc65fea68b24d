#include <fmt/format.h>

#include "host/runtime/Json.h"
#include "services/server/Routes.h"

namespace services {
namespace {

/// What an entry takes in the database.
constexpr const char* entryBytes = "length(CAST(name AS BLOB)) + length(CAST(data AS BLOB))";

Answer receive(const Call& call, std::size_t keptBytes, const std::string& kind) {
    const host::Value& entry = call.json();
    require(entry.get("data").isRecord(), 400, "The data must be an object.");
    appendLog(call.database(), keptBytes, kind, textField(entry, "name", 4096), entry.get("data"));
    return json(host::Record{});
}

/// Drops the oldest entries, down to three quarters of what may be kept so that this is seldom needed.
void trimLogs(Database& database, std::size_t keptBytes) {
    if (database.first("SELECT bytes FROM log_usage").get("bytes").number() <= static_cast<double>(keptBytes)) return;
    database.run(fmt::format("DELETE FROM logs WHERE id <= (SELECT id FROM (SELECT id, SUM({}) OVER (ORDER BY id DESC) "
                             "AS newer FROM logs) WHERE newer > ? ORDER BY id DESC LIMIT 1)",
                             entryBytes)
                     .c_str(),
                 {static_cast<double>(keptBytes / 4 * 3)});
    database.run(
        fmt::format("UPDATE log_usage SET bytes = (SELECT COALESCE(SUM({}), 0) FROM logs)", entryBytes).c_str());
}

} // namespace

void addLogRoutes(Api& api) {
    Database& database = api.database();
    database.run(
        "CREATE TABLE IF NOT EXISTS logs (id INTEGER PRIMARY KEY, kind TEXT, name TEXT, data TEXT, "
        "received TEXT DEFAULT CURRENT_TIMESTAMP)");
    database.run("CREATE TABLE IF NOT EXISTS log_usage (bytes INTEGER)");
    database.run(fmt::format("INSERT INTO log_usage SELECT COALESCE(SUM({}), 0) FROM logs "
                             "WHERE NOT EXISTS (SELECT 1 FROM log_usage)",
                             entryBytes)
                     .c_str());

    const std::size_t kept = api.options().keptLogBytes;
    api.post(R"(/cloud/\w{1,64}/logs/(event|error|warning))", {recordBody},
             [kept](const Call& call) { return receive(call, kept, call.pathPart(1)); });
    api.post("/analytics/events", {recordBody}, [kept](const Call& call) { return receive(call, kept, "analytics"); });
    api.post("/graph/events", {recordBody}, [kept](const Call& call) { return receive(call, kept, "appEvent"); });
}

void appendLog(Database& database, std::size_t keptBytes, const std::string& kind, const std::string& name,
               const host::Value& data) {
    const std::string text = host::toJson(data);
    database.run("INSERT INTO logs (kind, name, data) VALUES (?, ?, ?)", {kind, name, text});
    database.run("UPDATE log_usage SET bytes = bytes + ?", {static_cast<double>(name.size() + text.size())});
    trimLogs(database, keptBytes);
}

std::vector<host::Record> readLog(Database& database, const std::string& kind) {
    auto entries = database.run("SELECT name, data FROM logs WHERE kind = ? ORDER BY id", {kind});
    for (host::Record& entry : entries) entry["data"] = host::parseJson(entry.get("data").text()).value_or(nullptr);
    return entries;
}

} // namespace services
