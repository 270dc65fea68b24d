#include "host/runtime/Json.h"
#include "services/server/Routes.h"

namespace services {
namespace {

constexpr int keptEntries = 100'000;

Answer receive(const Call& call, const std::string& kind) {
    const host::Value& entry = call.json();
    require(entry.get("data").isRecord(), 400, "The data must be an object.");
    appendLog(call.database(), kind, textField(entry, "name", 4096), entry.get("data"));
    return json(host::Record{});
}

} // namespace

void addLogRoutes(Api& api) {
    api.database().run(
        "CREATE TABLE IF NOT EXISTS logs (id INTEGER PRIMARY KEY, kind TEXT, name TEXT, data TEXT, "
        "received TEXT DEFAULT CURRENT_TIMESTAMP)");
    api.post(R"(/cloud/\w{1,64}/logs/(event|error|warning))", {recordBody},
             [](const Call& call) { return receive(call, call.pathPart(1)); });
    api.post("/analytics/events", {recordBody}, [](const Call& call) { return receive(call, "analytics"); });
    api.post("/graph/events", {recordBody}, [](const Call& call) { return receive(call, "appEvent"); });
}

void appendLog(Database& database, const std::string& kind, const std::string& name, const host::Value& data) {
    database.run("INSERT INTO logs (kind, name, data) VALUES (?, ?, ?)", {kind, name, host::toJson(data)});
    database.run("DELETE FROM logs WHERE id <= last_insert_rowid() - ?", {keptEntries});
}

std::vector<host::Record> readLog(Database& database, const std::string& kind) {
    auto entries = database.run("SELECT name, data FROM logs WHERE kind = ? ORDER BY id", {kind});
    for (host::Record& entry : entries) entry["data"] = host::parseJson(entry.get("data").text()).value_or(nullptr);
    return entries;
}

} // namespace services
