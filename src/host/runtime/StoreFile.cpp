/*
 * Keeps named texts in one SQLite table. Work runs through attempt(), which opens the file on
 * demand, closes it on a failure and, if the file proves damaged, sets it aside and tries once
 * more on a new one. execute() sorts SQLite's errors into exception types that decide between a
 * new file, a read that writes nothing, and plain failure. Each read records what it saw in _seen,
 * and a write compares that with the file so as not to replace another process's newer text.
 */
#include "host/runtime/StoreFile.h"

#include <stdexcept>
#include <system_error>

#include <fcntl.h>
#include <fmt/format.h>
#include <sqlite3.h>
#include <unistd.h>

#include "host/runtime/Diagnostics.h"

namespace host {
namespace {

namespace fs = std::filesystem;

constexpr const char* selectSql = "SELECT data FROM stores WHERE name = ?";

// The one failure for which attempt() replaces the file, so it must not be thrown for passing
// trouble such as a lock.
struct Damaged : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The disk is full or read-only.
struct Unwritable : std::runtime_error {
    using std::runtime_error::runtime_error;
};

std::string uriOf(const fs::path& path) {
    std::string uri = "file:";
    // Every byte is escaped, so that a ? or # in the path is not taken for URI syntax: /a? becomes
    // file:%2F%61%3F.
    for (const char c : path.string()) uri += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    return uri;
}

/// SQLite gives its journals the permissions of the file itself.
void createPrivate(const fs::path& path) {
    if (path.has_parent_path()) fs::create_directories(path.parent_path());
    if (!fs::exists(path)) {
        // The mode is given at creation, so the file is at no moment open to other users. An empty
        // file is a valid new database to SQLite.
        const int file = ::open(path.c_str(), O_CREAT | O_WRONLY | O_CLOEXEC, S_IRUSR | S_IWUSR);
        if (file < 0) throw std::system_error(errno, std::generic_category(), path.string());
        ::close(file);
    }
    std::error_code unsupported; // not every file system has permissions
    fs::permissions(path, fs::perms::group_all | fs::perms::others_all, fs::perm_options::remove, unsupported);
}

} // namespace

// SQLite refuses to close while a statement is unfinalized; execute() finalizes its own on every
// way out.
void StoreFile::Close::operator()(sqlite3* database) const { sqlite3_close(database); }

// A failure closes the file, which also ends a transaction under way.
template <class Work>
auto StoreFile::attempt(const Work& work) {
    // The work may run twice, the second time on an empty file, so it must build its result afresh
    // on each run.
    const auto once = [&] {
        try {
            if (!_database) open();
            return work();
        } catch (...) {
            // Closing must not fold the journal into a file that may be damaged.
            if (_database) sqlite3_db_config(_database.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
            _database.reset();
            throw;
        }
    };
    try {
        return once();
    } catch (const Damaged& damage) {
        // The file is already closed here, so it can be renamed. Damage met in the second run goes
        // to the caller.
        setFileAside(damage.what());
        return once();
    }
}

std::optional<std::string> StoreFile::read(std::string_view name) {
    std::optional<std::string> text;
    try {
        text = query(selectSql, {name});
    } catch (const Unwritable&) {
        text = readWithoutWriting(selectSql, name);
    }
    // An absent store is recorded too, so that a later write is refused if another process has
    // created it meanwhile.
    _seen.insert_or_assign(std::string(name), text);
    return text;
}

// Even to read, SQLite writes an index of its journal beside the file, unless it may take the file to be its alone.
std::optional<std::string> StoreFile::readWithoutWriting(const char* sql, std::string_view name) {
    std::error_code missing;
    // For a missing file the size comes back as the largest number, so the error code has to be
    // checked as well.
    const bool hasJournal = fs::file_size(_path.string() + "-wal", missing) > 0 && !missing;
    StoreFile reader(_path);
    // An immutable file is read without its journal, which would hide texts still waiting there,
    // so that mode is used only when the journal is missing or empty. open() is avoided because it
    // writes.
    reader.connect(uriOf(_path) + (hasJournal ? "?vfs=unix-none" : "?immutable=1"),
                   SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
    sqlite3_db_config(reader._database.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    // In this mode SQLite keeps the journal's index in its own memory; it must be set before the
    // first read.
    reader.execute("PRAGMA locking_mode = EXCLUSIVE");
    return reader.execute(sql, {name});
}

bool StoreFile::write(std::string_view name, std::string_view text) {
    return write({{std::string(name), std::string(text)}}).front();
}

std::vector<bool> StoreFile::write(const std::vector<std::pair<std::string, std::string>>& texts) {
    const std::vector<bool> wrote = attempt([&] {
        // Checked and written in one transaction, so that no other process can come between.
        execute("BEGIN IMMEDIATE");
        std::vector<bool> written;
        for (const auto& [name, text] : texts) {
            const auto seen = _seen.find(name);
            // A store never read here is written unchecked. Otherwise, if "1" was seen and the
            // file now holds "2", this one is left alone while the rest of the batch is still
            // written.
            written.push_back(seen == _seen.end() || execute(selectSql, {name}) == seen->second);
            if (written.back()) execute("INSERT OR REPLACE INTO stores (name, data) VALUES (?, ?)", {name, text});
        }
        execute("COMMIT");
        return written;
    });
    // Done only after the commit, so a failed write leaves _seen as it was. A refused store keeps
    // its old entry and stays refused until it is read again.
    for (std::size_t index = 0; index < texts.size(); ++index) {
        if (wrote[index]) _seen.insert_or_assign(texts[index].first, texts[index].second);
    }
    return wrote;
}

std::optional<std::string> StoreFile::setAside(std::string_view name) {
    // The random suffix of eight hex digits keeps several damaged copies of one store apart.
    // Without such a store no row comes back and the answer is empty.
    auto kept = query(
        "UPDATE stores SET name = name || '.damaged-' || hex(randomblob(4)) WHERE name = ? RETURNING name", {name});
    _seen.insert_or_assign(std::string(name), std::nullopt);
    return kept;
}

std::optional<std::string> StoreFile::query(const char* sql, std::initializer_list<std::string_view> parameters) {
    return attempt([&] { return execute(sql, parameters); });
}

// Answers the first column of the first row, or nothing if there is no row; further rows are
// ignored.
std::optional<std::string> StoreFile::execute(const char* sql, std::initializer_list<std::string_view> parameters) {
    sqlite3_stmt* statement = nullptr;
    int result = sqlite3_prepare_v2(_database.get(), sql, -1, &statement, nullptr);
    const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> finalize(statement, sqlite3_finalize);
    if (result == SQLITE_OK) {
        int index = 0;
        for (const std::string_view text : parameters) {
            // The null destructor tells SQLite not to copy the text, which is enough as the
            // statement ends within this call.
            sqlite3_bind_text(statement, ++index, text.data(), static_cast<int>(text.size()), nullptr);
        }
        result = sqlite3_step(statement);
    }
    if (result == SQLITE_DONE) return std::nullopt;
    if (result == SQLITE_ROW) {
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, 0));
        // Copied out before the statement is finalized, which frees the bytes. An empty text gives
        // a null pointer and length 0, hence an empty string.
        return std::string(bytes, bytes + sqlite3_column_bytes(statement, 0));
    }
    // Our statements are sound, so a plain error means that the file is not laid out as ours.
    const char* message = sqlite3_errmsg(_database.get());
    if (result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR) throw Damaged(message);
    if (result == SQLITE_FULL || result == SQLITE_IOERR || result == SQLITE_READONLY || result == SQLITE_CANTOPEN) {
        throw Unwritable(message);
    }
    // A lock held too long by another process ends here, so a busy file is neither set aside nor
    // taken for unwritable.
    throw std::runtime_error(message);
}

void StoreFile::connect(const std::string& address, int flags) {
    sqlite3* database = nullptr;
    const int result = sqlite3_open_v2(address.c_str(), &database, flags, nullptr);
    // SQLite usually hands out a handle even when opening fails, so it is taken over before the
    // result is checked.
    _database.reset(database);
    if (result != SQLITE_OK) throw std::runtime_error(sqlite3_errstr(result));
}

void StoreFile::open() {
    createPrivate(_path);
    connect(_path, SQLITE_OPEN_READWRITE);
    sqlite3_busy_timeout(_database.get(), 200);
    const auto writable = [&] { return sqlite3_db_readonly(_database.get(), "main") == 0; };
    // Asked before the header is first read, to tell a read-only disk from a header that forbids
    // writing. The check then precedes the statements that may change the file.
    const bool diskAllowsWriting = writable();
    if (const auto verdict = execute("PRAGMA quick_check(1)"); verdict != "ok") throw Damaged(verdict.value_or(""));
    // The check passes a header with a bad format version, under which nothing could ever be saved again.
    if (diskAllowsWriting && !writable()) throw Damaged("its header forbids writing");
    execute("PRAGMA journal_mode = WAL");
    execute("PRAGMA synchronous = FULL");
    execute("CREATE TABLE IF NOT EXISTS stores (name TEXT PRIMARY KEY, data TEXT NOT NULL)");
}

void StoreFile::setFileAside(std::string_view reason) {
    const std::string file = _path.string();
    std::string aside = file + ".damaged";
    // Takes the first free name: .damaged, then .damaged-2, .damaged-3 and so on.
    for (int n = 2; fs::exists(aside); ++n) aside = fmt::format("{}.damaged-{}", file, n);
    // The journals move along under matching names, so that the old file keeps its latest changes
    // and the new one does not meet a foreign journal.
    for (const char* part : {"-wal", "-shm", ""}) {
        if (fs::exists(file + part)) fs::rename(file + part, aside + part);
    }
    // The new file holds nothing that another process could have written.
    _seen.clear();
    printError("Stores",
               fmt::format("the saved data is damaged ({}); it is kept as {} and a new file begun", reason, aside));
}

} // namespace host
