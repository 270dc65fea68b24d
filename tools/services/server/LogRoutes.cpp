#include "host/runtime/Json.h"
#include "services/server/Routes.h"

namespace services {
namespace {

using host::Value;

Answer receive(const Call& call, std::size_t keptBytes, const std::string& kind) {
    const host::Value& entry = call.json();
    require(entry.get("data").isRecord(), 400, "The data must be an object.");
    const std::string data = host::toJson(entry.get("data"));
    appendLog(call.database(), keptBytes, kind, textField(entry, "name", 4096), data);
    return json(host::Record{});
}

/// Drops the oldest entries, down to three quarters of what may be kept so that this is seldom needed. The sizes
/// are kept apart, so that this reads none of the entries.
void trimLogs(Database& database, std::size_t keptBytes) {
    if (database.first("SELECT bytes FROM log_usage").get("bytes").number() <= static_cast<double>(keptBytes)) return;
    const Value oldestKept = database
                                 .first(
                                     "SELECT id FROM (SELECT id, SUM(bytes) OVER (ORDER BY id DESC) AS newer "
                                     "FROM log_sizes) WHERE newer <= ? ORDER BY id LIMIT 1",
                                     {static_cast<double>(keptBytes / 4 * 3)})
                                 .get("id");
    database.run("DELETE FROM logs WHERE id < ?", {oldestKept});
    database.run("DELETE FROM log_sizes WHERE id < ?", {oldestKept});
    database.run("UPDATE log_usage SET bytes = (SELECT COALESCE(SUM(bytes), 0) FROM log_sizes)");
}

} // namespace

void addLogRoutes(Api& api) {
    Database& database = api.database();
    database.run(
        "CREATE TABLE IF NOT EXISTS logs (id INTEGER PRIMARY KEY, kind TEXT, name TEXT, data TEXT, "
        "received TEXT DEFAULT CURRENT_TIMESTAMP)");
    database.run("CREATE TABLE IF NOT EXISTS log_sizes (id INTEGER PRIMARY KEY, bytes INTEGER)");
    database.run(
        "INSERT INTO log_sizes SELECT id, length(CAST(name AS BLOB)) + length(CAST(data AS BLOB)) FROM logs "
        "WHERE id > (SELECT COALESCE(MAX(id), 0) FROM log_sizes)");
    database.run("CREATE TABLE IF NOT EXISTS log_usage (bytes INTEGER)");
    database.run("DELETE FROM log_usage");
    database.run("INSERT INTO log_usage SELECT COALESCE(SUM(bytes), 0) FROM log_sizes");

    const std::size_t kept = api.options().keptLogBytes;
    api.post(R"(/cloud/\w{1,64}/logs/(event|error|warning))", {recordBody},
             [kept](const Call& call) { return receive(call, kept, call.pathPart(1)); });
    api.post("/analytics/events", {recordBody}, [kept](const Call& call) { return receive(call, kept, "analytics"); });
    api.post("/graph/events", {recordBody}, [kept](const Call& call) { return receive(call, kept, "appEvent"); });
}

void appendLog(Database& database, std::size_t keptBytes, const std::string& kind, const std::string& name,
               const std::string& text) {
    database.run("INSERT INTO logs (kind, name, data) VALUES (?, ?, ?)", {kind, name, text});
    const auto bytes = static_cast<double>(name.size() + text.size());
    database.run("INSERT INTO log_sizes VALUES (last_insert_rowid(), ?)", {bytes});
    database.run("UPDATE log_usage SET bytes = bytes + ?", {bytes});
    trimLogs(database, keptBytes);
}

std::vector<host::Record> readLog(Database& database, const std::string& kind) {
    auto entries = database.run("SELECT name, data FROM logs WHERE kind = ? ORDER BY id", {kind});
    for (host::Record& entry : entries) entry["data"] = host::parseJson(entry.get("data").text()).value_or(nullptr);
    return entries;
}

} // namespace services
