/*
 * Takes log entries from clients into the database and keeps their total size near a limit. An
 * entry is checked, charged to a budget shared by all the log routes, and then stored along with
 * its size, after which the oldest entries are dropped if the total is too high. Three tables must
 * agree: the entries, one size for each entry, and a single row with the sum of the sizes.
 */
#include <algorithm>
#include <chrono>
#include <memory>
#include <mutex>

#include "host/runtime/Json.h"
#include "services/server/Routes.h"

namespace services {
namespace {

using host::Value;

/// What the logs take from all callers together, who need no session: a burst, then so much a second. A flood of
/// entries would otherwise keep the database from everyone else.
class LogBudget {
public:
    bool take(std::size_t bytes) {
        const std::lock_guard lock(_mutex);
        const auto now = std::chrono::steady_clock::now();
        // The allowance refills with elapsed time up to the burst. Once the 8 MiB are used up,
        // three quiet seconds give back 3 MiB, while a minute gives back no more than 8. A refused
        // entry costs nothing.
        _left = std::min(burstBytes, _left + std::chrono::duration<double>(now - _last).count() * bytesPerSecond);
        _last = now;
        if (_left < static_cast<double>(bytes)) return false;
        _left -= static_cast<double>(bytes);
        return true;
    }

private:
    static constexpr double burstBytes = 8 << 20;
    static constexpr double bytesPerSecond = 1 << 20;

    std::mutex _mutex;
    double _left = burstBytes;
    std::chrono::steady_clock::time_point _last = std::chrono::steady_clock::now();
};

Answer receive(const Call& call, std::size_t keptBytes, LogBudget& budget, const std::string& kind) {
    const host::Value& entry = call.json();
    require(entry.get("data").isRecord(), 400, "The data must be an object.");
    const std::string name = textField(entry, "name", 4096);
    const std::string data = host::toJson(entry.get("data"));
    // Charged before the first use of the database, so a flood that is refused here does not hold
    // up calls that need it.
    require(budget.take(name.size() + data.size()), 429, "The logs take no more for now. Try again later.");
    appendLog(call.database(), keptBytes, kind, name, data);
    return json(host::Record{});
}

/// Drops the oldest entries until the logs fit, so that each call frees about what it added. The sizes are kept
/// apart, so that this reads none of the entries.
void trimLogs(Database& database, std::size_t keptBytes) {
    const double excess =
        database.first("SELECT bytes FROM log_usage").get("bytes").number() - static_cast<double>(keptBytes);
    if (excess <= 0) return;
    double freed = 0;
    Value newestDropped;
    // With 130 bytes stored, 100 to keep and oldest sizes of 20, 15 and 40, the excess is 30: the
    // first two go, 35 bytes are freed and 95 remain. At most 256 entries go at a time, and later
    // calls continue from there.
    for (const host::Record& entry : database.run("SELECT id, bytes FROM log_sizes ORDER BY id LIMIT 256")) {
        freed += entry.get("bytes").number();
        newestDropped = entry.get("id");
        if (freed >= excess) break;
    }
    database.run("DELETE FROM logs WHERE id <= ?", {newestDropped});
    database.run("DELETE FROM log_sizes WHERE id <= ?", {newestDropped});
    database.run("UPDATE log_usage SET bytes = bytes - ?", {freed});
}

} // namespace

void addLogRoutes(Api& api) {
    Database& database = api.database();
    database.run(
        "CREATE TABLE IF NOT EXISTS logs (id INTEGER PRIMARY KEY, kind TEXT, name TEXT, data TEXT, "
        "received TEXT DEFAULT CURRENT_TIMESTAMP)");
    database.run("CREATE TABLE IF NOT EXISTS log_sizes (id INTEGER PRIMARY KEY, bytes INTEGER)");
    // Measures entries that have no size yet, those above the highest id measured. The cast to
    // BLOB makes length count bytes rather than characters, to match the sizes taken when an entry
    // is added.
    database.run(
        "INSERT INTO log_sizes SELECT id, length(CAST(name AS BLOB)) + length(CAST(data AS BLOB)) FROM logs "
        "WHERE id > (SELECT COALESCE(MAX(id), 0) FROM log_sizes)");
    database.run("CREATE TABLE IF NOT EXISTS log_usage (bytes INTEGER)");
    // The sum is counted afresh at startup and left as exactly one row, which the updates without
    // a WHERE rely on.
    database.run("DELETE FROM log_usage");
    database.run("INSERT INTO log_usage SELECT COALESCE(SUM(bytes), 0) FROM log_sizes");

    // The budget is created once and shared by the handlers made below, so the routes draw on the
    // same allowance.
    const auto receiveAs = [kept = api.options().keptLogBytes, budget = std::make_shared<LogBudget>()](auto kindOf) {
        return [=](const Call& call) { return receive(call, kept, *budget, kindOf(call)); };
    };
    api.post(R"(/cloud/\w{1,64}/logs/(event|error|warning))", {recordBody},
             receiveAs([](const Call& call) { return call.pathPart(1); }));
    api.post("/analytics/events", {recordBody}, receiveAs([](const Call&) { return std::string("analytics"); }));
    api.post("/graph/events", {recordBody}, receiveAs([](const Call&) { return std::string("appEvent"); }));
}

void appendLog(Database& database, std::size_t keptBytes, const std::string& kind, const std::string& name,
               const std::string& text) {
    database.run("INSERT INTO logs (kind, name, data) VALUES (?, ?, ?)", {kind, name, text});
    const auto bytes = static_cast<double>(name.size() + text.size());
    // Must directly follow the insert into logs, as any other insert on this connection would
    // change the last row id.
    database.run("INSERT INTO log_sizes VALUES (last_insert_rowid(), ?)", {bytes});
    database.run("UPDATE log_usage SET bytes = bytes + ?", {bytes});
    trimLogs(database, keptBytes);
}

std::vector<host::Record> readLog(Database& database, const std::string& kind) {
    auto entries = database.run("SELECT name, data FROM logs WHERE kind = ? ORDER BY id", {kind});
    // Text that is not valid JSON is returned as null, so one bad entry does not spoil the list.
    for (host::Record& entry : entries) entry["data"] = host::parseJson(entry.get("data").text()).value_or(nullptr);
    return entries;
}

} // namespace services
