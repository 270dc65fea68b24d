#include "host/runtime/Stores.h"

#include <utility>

#include <fmt/format.h>

#include "host/runtime/Diagnostics.h"
#include "host/runtime/Json.h"
#include "host/runtime/StoreFile.h"

namespace host {
namespace {

constexpr int framesBetweenRetries = 120;

Record readStore(StoreFile& file, const std::string& name) {
    const auto text = file.read(name);
    if (!text) return {};
    if (const auto value = parseJson(*text); value && value->isRecord()) return value->record();
    file.setAside(name);
    printError("Stores", fmt::format("the store \"{}\" is damaged; it is set aside and begun anew", name));
    return {};
}

} // namespace

Stores::Stores(std::filesystem::path file) : _file(std::make_unique<StoreFile>(std::move(file))) {}

Stores::~Stores() { retry(); }

Stores::Store& Stores::open(const std::string& name) {
    const auto [entry, isNew] = _stores.try_emplace(name);
    Store& store = entry->second;
    if (!isNew) return store;
    try {
        store.data = store.flushed = readStore(*_file, name);
    } catch (const std::exception& error) {
        store.unread = true;
        printError("Stores", fmt::format("cannot read the store \"{}\": {}", name, error.what()));
    }
    return store;
}

Record& Stores::data(const std::string& name) { return open(name).data; }

bool Stores::flush(const std::string& name) {
    Store& store = open(name);
    if (store.data == store.flushed) return !store.unwritten && !store.superseded;
    store.flushed = store.data;
    return write(name, store);
}

bool Stores::clear(const std::string& name) {
    data(name) = {};
    return flush(name);
}

void Stores::revert(const std::string& name) {
    Store& store = open(name);
    store.data = store.flushed;
}

void Stores::setAside(const std::string& name, std::string reason) {
    Store& store = open(name);
    store.damage = std::move(reason);
    store.flushed = {};
}

bool Stores::write(const std::string& name, Store& store) {
    if (store.superseded) return false;
    try {
        if (!store.damage.empty()) {
            if (const auto kept = _file->setAside(name)) {
                printError("Stores", fmt::format("the store \"{}\" is damaged ({}); it is kept as \"{}\"", name,
                                                 store.damage, *kept));
            }
            store.damage.clear();
        }
        // A run that began blind holds mere defaults, which must not replace what the player had saved.
        if (store.unread) {
            for (const auto& [key, value] : readStore(*_file, name)) store.data[key] = store.flushed[key] = value;
            store.unread = false;
        }
        if (!_file->write(name, toJson(store.flushed))) {
            store.superseded = true;
            store.unwritten = false;
            printError("Stores", fmt::format("the store \"{}\" was saved by another copy of the app since this one "
                                             "read it; the newer copy is kept and this one's changes are not saved",
                                             name));
            return false;
        }
        store.unwritten = false;
        ++_writes;
    } catch (const std::exception& error) {
        if (!std::exchange(store.unwritten, true)) {
            printError("Stores", fmt::format("cannot write the store \"{}\", will try again: {}", name, error.what()));
        }
    }
    return !store.unwritten;
}

void Stores::update() {
    if (++_framesSinceRetry >= framesBetweenRetries) retry();
}

void Stores::retry() {
    _framesSinceRetry = 0;
    for (auto& [name, store] : _stores) {
        if (store.unwritten) write(name, store);
    }
}

} // namespace host
