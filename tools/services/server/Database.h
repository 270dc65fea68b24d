#pragma once

#include <filesystem>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "host/runtime/Value.h"

struct sqlite3;

namespace services {

/// The server's SQLite file, which only its owner can read. Every failure throws.
class Database {
public:
    /// Has the database to itself, and undoes everything unless committed.
    class Transaction {
    public:
        explicit Transaction(Database& database);
        ~Transaction();
        void commit();

    private:
        Database& _database;
        std::lock_guard<std::mutex> _lock;
    };

    explicit Database(const std::filesystem::path& file);

    /// Runs one statement with texts and whole numbers bound to its "?", and gives its rows by column name.
    std::vector<host::Record> run(const char* sql, const host::List& parameters = {});
    /// The first row, or an empty record.
    host::Record first(const char* sql, const host::List& parameters = {});

private:
    void check(bool ok) const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> _handle;
    std::mutex _mutex;
    /// Copies the journal into the file on a connection of its own, so that no call waits for it.
    std::jthread _checkpoints;
};

} // namespace services
