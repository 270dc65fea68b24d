/*
 * Wraps one SQLite connection for the calls and a second one for a background thread that moves
 * the journal into the file. A statement goes through prepare, bind, step and finalize in one
 * function, and any failure on the way becomes an exception with SQLite's message. Running a
 * statement takes no lock itself: calls keep apart by holding a transaction, which owns the mutex
 * from before BEGIN until after COMMIT or ROLLBACK.
 */
#include "services/server/Database.h"

#include <chrono>
#include <condition_variable>
#include <stdexcept>

#include <fcntl.h>
#include <fmt/format.h>
#include <sqlite3.h>
#include <unistd.h>

namespace services {
namespace {

int bind(sqlite3_stmt* statement, int index, const host::Value& value) {
    if (value.isNumber()) return sqlite3_bind_int(statement, index, value.integer());
    const std::string& text = value.text();
    // SQLite keeps only a pointer to the text here, so the parameters must outlive the statement.
    // They do, as the statement is finalized before its run returns.
    return sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

host::Record readRow(sqlite3_stmt* statement) {
    host::Record row;
    for (int column = 0; column < sqlite3_column_count(statement); ++column) {
        host::Value& value = row[sqlite3_column_name(statement, column)];
        if (sqlite3_column_type(statement, column) == SQLITE_INTEGER) {
            value = sqlite3_column_int(statement, column);
        } else if (const auto* text = sqlite3_column_text(statement, column)) {
            // The byte count is asked for after the text, since fetching the text may convert the
            // value. A NULL column keeps its name in the row with no value set.
            value = std::string(text, text + sqlite3_column_bytes(statement, column));
        }
    }
    return row;
}

/// Until stopped, copies what the journal holds into the database file now and then.
void checkpointEvery(const std::filesystem::path& file, std::chrono::milliseconds interval,
                     const std::stop_token& stop) {
    sqlite3* handle = nullptr;
    const bool opened = sqlite3_open_v2(file.c_str(), &handle, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK;
    // SQLite can hand out a handle even when opening fails, so it is owned either way.
    const std::unique_ptr<sqlite3, int (*)(sqlite3*)> owner(handle, sqlite3_close);
    std::mutex mutex;
    std::condition_variable_any wake;
    std::unique_lock lock(mutex);
    while (opened && !stop.stop_requested()) {
        // The predicate is never true, so this ends only after the interval or on a stop request.
        // A passive checkpoint waits for no reader or writer; what it could not copy is left for a
        // later round.
        wake.wait_for(lock, stop, interval, [] { return false; });
        sqlite3_wal_checkpoint_v2(handle, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    }
}

} // namespace

Database::Transaction::Transaction(Database& database) : _database(database), _lock(database._mutex) {
    _database.run("BEGIN");
}

Database::Transaction::~Transaction() {
    sqlite3* handle = _database._handle.get();
    // Autocommit is off only while a transaction is open, so nothing is undone after a successful
    // commit. The result is ignored because a destructor must not throw, and the lock is released
    // after this.
    if (!sqlite3_get_autocommit(handle)) sqlite3_exec(handle, "ROLLBACK", nullptr, nullptr, nullptr);
}

void Database::Transaction::commit() { _database.run("COMMIT"); }

Database::Database(const std::filesystem::path& file) : _handle(nullptr, sqlite3_close) {
    // SQLite keeps the mode of a file that it finds, and gives it to its journals too.
    if (const int made = ::open(file.c_str(), O_CREAT | O_EXCL | O_CLOEXEC, 0600); made >= 0) ::close(made);

    sqlite3* handle = nullptr;
    const int opened = sqlite3_open(file.c_str(), &handle);
    // Owned before the check, which reads its message from this handle.
    _handle.reset(handle);
    check(opened == SQLITE_OK);
    sqlite3_busy_timeout(handle, 2000);
    run("PRAGMA journal_mode = WAL");
    // A commit that copied the journal would keep every other call waiting meanwhile.
    run("PRAGMA wal_autocheckpoint = 0");
    using namespace std::chrono_literals;
    // The thread is the last member, so it is destroyed first: it is stopped and joined before the
    // main connection closes.
    _checkpoints = std::jthread([file](const std::stop_token& stop) { checkpointEvery(file, 250ms, stop); });
}

std::vector<host::Record> Database::run(const char* sql, const host::List& parameters) {
    sqlite3_stmt* statement = nullptr;
    check(sqlite3_prepare_v2(_handle.get(), sql, -1, &statement, nullptr) == SQLITE_OK);
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> finalizer(statement, sqlite3_finalize);

    int index = 0;
    // SQLite numbers parameters from 1, hence the increment before use.
    for (const host::Value& parameter : parameters) check(bind(statement, ++index, parameter) == SQLITE_OK);

    std::vector<host::Record> rows;
    int step = 0;
    while ((step = sqlite3_step(statement)) == SQLITE_ROW) rows.push_back(readRow(statement));
    check(step == SQLITE_DONE);
    return rows;
}

host::Record Database::first(const char* sql, const host::List& parameters) {
    auto rows = run(sql, parameters);
    return rows.empty() ? host::Record{} : std::move(rows.front());
}

void Database::check(bool ok) const {
    if (!ok) throw std::runtime_error(fmt::format("database: {}", sqlite3_errmsg(_handle.get())));
}

} // namespace services
