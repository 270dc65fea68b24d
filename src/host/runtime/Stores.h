#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "host/runtime/Value.h"

namespace host {

class StoreFile;

/// Named records that outlive the app, all in one file that only its owner can read.
class Stores {
public:
    /// A damaged file is set aside and a new one begun.
    explicit Stores(std::filesystem::path file);
    Stores(const Stores&) = delete;
    Stores& operator=(const Stores&) = delete;
    ~Stores();

    /// The store's values, read on first use. The reference is good for as long as the stores are.
    Record& data(const std::string& name);
    /// Writes the store, atomically and durably, unless nothing changed. A failed write is logged and tried again;
    /// a store that another process has saved since it was read is logged once and never written over.
    bool flush(const std::string& name);
    /// Empties the store and writes it.
    bool clear(const std::string& name);
    /// Forgets the changes made since the last flush.
    void revert(const std::string& name);
    /// For a store that reads well but makes no sense: the next write first keeps the file's copy under another
    /// name, and logs why. The values in use stay, so that the caller can keep what it understood.
    void setAside(const std::string& name, std::string reason);

    /// Call once a frame: now and then it tries failed writes again.
    void update();

    /// How many writes reached the file.
    int writes() const { return _writes; }

private:
    struct Store {
        Record data;
        Record flushed;
        bool unwritten = false;  ///< `flushed` is ahead of the file
        bool unread = false;     ///< the file may hold values that we have not seen
        bool superseded = false; ///< another copy of the app has saved it since; it is left alone
        std::string damage;      ///< why the file's copy is to be set aside before the next write
    };

    Store& open(const std::string& name);
    bool write(const std::string& name, Store& store);
    void retry();

    std::unique_ptr<StoreFile> _file;
    std::map<std::string, Store> _stores;
    int _writes = 0;
    int _framesSinceRetry = 0;
};

} // namespace host
