/*
 * Holds each store as a record in memory and saves it as JSON through StoreFile. A store has two
 * copies: data, which callers edit, and flushed, the snapshot that gets written. flush() takes the
 * snapshot and writes it at once, or only notes the name while changes are being held for a common
 * write. A failed write marks the store as unwritten, and update(), called once a frame, tries it
 * again; a store superseded by another process is left out of later writes.
 */
#include "host/runtime/Stores.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include <fmt/format.h>

#include "host/runtime/Diagnostics.h"
#include "host/runtime/Json.h"
#include "host/runtime/StoreFile.h"

namespace host {
namespace {

// At 60 frames a second this is two seconds.
constexpr int framesBetweenRetries = 120;

Record readStore(StoreFile& file, const std::string& name) {
    const auto text = file.read(name);
    if (!text) return {};
    if (const auto value = parseJson(*text); value && value->isRecord()) return value->record();
    // Renamed before the empty record is used, so that the next write cannot replace the
    // unreadable text.
    file.setAside(name);
    printError("Stores", fmt::format("the store \"{}\" is damaged; it is set aside and begun anew", name));
    return {};
}

} // namespace

Stores::Stores(std::filesystem::path file) : _file(std::make_unique<StoreFile>(std::move(file))) {}

Stores::~Stores() {
    // Names still waiting for a frame go first; whatever is then unwritten, even from this very
    // write, gets one last try.
    write(std::exchange(_waiting, {}));
    retry();
}

Stores::Store& Stores::open(const std::string& name) {
    const auto [entry, isNew] = _stores.try_emplace(name);
    Store& store = entry->second;
    if (!isNew) return store;
    try {
        store.data = store.flushed = readStore(*_file, name);
    } catch (const std::exception& error) {
        // The entry stays, so the read is not repeated on each access; prepare() makes up for it
        // before the first write.
        store.unread = true;
        printError("Stores", fmt::format("cannot read the store \"{}\": {}", name, error.what()));
    }
    return store;
}

Record& Stores::data(const std::string& name) { return open(name).data; }

bool Stores::flush(const std::string& name) {
    Store& store = open(name);
    // With nothing new to save, the answer tells how the last write went.
    if (store.data == store.flushed) return !store.unwritten && !store.superseded;
    store.flushed = store.data;
    if (!_holding) {
        // What waited for the next frame goes with it.
        std::erase(_waiting, name);
        return write(name, store);
    }
    if (std::ranges::find(_held, name) == _held.end()) _held.push_back(name);
    // While holding, true means only that the write is queued. One entry per name is enough, as
    // the snapshot is read when the write happens.
    return true;
}

void Stores::inOneWrite(const std::function<void()>& changes) {
    // A nested call just runs its changes and leaves the writing to the outermost one, so inside
    // inNextFrameWrite() even this waits for the next frame.
    if (_holding) return changes();
    write(held(changes));
}

void Stores::inNextFrameWrite(const std::function<void()>& changes) {
    if (_holding) return changes();
    for (std::string& name : held(changes)) {
        if (std::ranges::find(_waiting, name) == _waiting.end()) _waiting.push_back(std::move(name));
    }
}

std::vector<std::string> Stores::held(const std::function<void()>& changes) {
    _holding = true;
    try {
        changes();
    } catch (...) {
        // What was flushed before the failure is still written.
        _holding = false;
        write(std::exchange(_held, {}));
        throw;
    }
    _holding = false;
    return std::exchange(_held, {});
}

bool Stores::clear(const std::string& name) {
    data(name) = {};
    return flush(name);
}

void Stores::revert(const std::string& name) {
    Store& store = open(name);
    // Goes back to the last flush, whether or not that has reached the file yet.
    store.data = store.flushed;
}

void Stores::setAside(const std::string& name, std::string reason) {
    Store& store = open(name);
    store.damage = std::move(reason);
    // Emptied so that any non-empty data counts as changed at the next flush. The damaged text is
    // renamed in the file only then, by prepare().
    store.flushed = {};
}

bool Stores::write(const std::string& name, Store& store) {
    write(std::vector{name});
    return !store.unwritten && !store.superseded;
}

void Stores::write(const std::vector<std::string>& names) {
    std::vector<std::string> due;
    std::ranges::copy_if(names, std::back_inserter(due),
                         [&](const auto& name) { return !_stores.at(name).superseded; });
    if (due.empty()) return;
    try {
        std::vector<std::pair<std::string, std::string>> texts;
        // A throw for one store fails the whole batch, and all of its stores are tried again
        // later.
        for (const std::string& name : due) texts.emplace_back(name, prepare(name, _stores.at(name)));
        const std::vector<bool> wrote = _file->write(texts);
        for (std::size_t index = 0; index < due.size(); ++index)
            settle(due[index], _stores.at(due[index]), wrote[index]);
        if (std::ranges::find(wrote, true) != wrote.end()) ++_writes;
    } catch (const std::exception& error) {
        for (const std::string& name : due) fail(name, _stores.at(name), error);
    }
}

std::string Stores::prepare(const std::string& name, Store& store) {
    if (!store.damage.empty()) {
        if (const auto kept = _file->setAside(name)) {
            printError("Stores", fmt::format("the store \"{}\" is damaged ({}); it is kept as \"{}\"", name,
                                             store.damage, *kept));
        }
        // Cleared only once the rename has succeeded; if that throws, the next try does it again.
        store.damage.clear();
    }
    // A run that began blind holds mere defaults, which must not replace what the player had saved.
    if (store.unread) {
        // Saved values win and keys found only in memory stay: coins 50 in the file with coins 0
        // and level 1 in memory gives coins 50 and level 1. The read also lets StoreFile notice
        // later writes by others.
        for (const auto& [key, value] : readStore(*_file, name)) store.data[key] = store.flushed[key] = value;
        store.unread = false;
    }
    return toJson(store.flushed);
}

void Stores::settle(const std::string& name, Store& store, bool wrote) {
    // Cleared on a refusal too, which ends the retries for that store.
    store.unwritten = false;
    if (wrote) return;
    store.superseded = true;
    printError("Stores", fmt::format("the store \"{}\" was saved by another copy of the app since this one read it; "
                                     "the newer copy is kept and this one's changes are not saved",
                                     name));
}

void Stores::fail(const std::string& name, Store& store, const std::exception& error) {
    // Reported at the first failure only; a write that gets through resets this, so a later
    // failure is reported again.
    if (!std::exchange(store.unwritten, true)) {
        printError("Stores", fmt::format("cannot write the store \"{}\", will try again: {}", name, error.what()));
    }
}

void Stores::update() {
    if (!_waiting.empty()) write(std::exchange(_waiting, {}));
    if (++_framesSinceRetry >= framesBetweenRetries) retry();
}

void Stores::retry() {
    _framesSinceRetry = 0;
    // All failed stores go into one write, and so into one transaction.
    std::vector<std::string> failed;
    for (const auto& [name, store] : _stores) {
        if (store.unwritten) failed.push_back(name);
    }
    if (!failed.empty()) write(failed);
}

} // namespace host
