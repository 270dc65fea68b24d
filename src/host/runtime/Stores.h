#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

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
    /// Runs the changes, and writes the stores that they flush at the end, together: one wait for the disk in place of
    /// one for each. Inside, `flush` answers true.
    void inOneWrite(const std::function<void()>& changes);
    /// The same, for changes that can wait a frame: they are written at the next `update`, so that a busy frame waits
    /// for no disk. Whatever is still waiting is written when the stores are destroyed.
    void inNextFrameWrite(const std::function<void()>& changes);
    /// Empties the store and writes it.
    bool clear(const std::string& name);
    /// Forgets the changes made since the last flush.
    void revert(const std::string& name);
    /// For a store that reads well but makes no sense: the next write first keeps the file's copy under another
    /// name, and logs why. The values in use stay, so that the caller can keep what it understood.
    void setAside(const std::string& name, std::string reason);

    /// Call once a frame: it writes what waits for it, and now and then it tries failed writes again.
    void update();

    /// How many writes reached the file; stores written together count once.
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

    /// Runs the changes, and answers the stores that they flushed.
    std::vector<std::string> held(const std::function<void()>& changes);
    Store& open(const std::string& name);
    bool write(const std::string& name, Store& store);
    /// In one transaction.
    void write(const std::vector<std::string>& names);
    /// What the file is to hold of the store.
    std::string prepare(const std::string& name, Store& store);
    void settle(const std::string& name, Store& store, bool wrote);
    void fail(const std::string& name, Store& store, const std::exception& error);
    void retry();

    std::unique_ptr<StoreFile> _file;
    std::map<std::string, Store> _stores;
    int _writes = 0;
    bool _holding = false;
    /// Flushed while holding, in order.
    std::vector<std::string> _held;
    /// Held until the next frame.
    std::vector<std::string> _waiting;
    int _framesSinceRetry = 0;
};

} // namespace host
