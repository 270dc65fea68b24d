/*
 * Reads and writes named records in the host's stores and decides when they are flushed. Access
 * goes through `open`, which notes the store's name, and `saveStore` flushes only names noted
 * there.
 */
#include "lumenkit/lkBlob.h"

#include "host/runtime/Host.h"
#include "host/runtime/Json.h"
#include "host/runtime/Stores.h"

namespace lumenkit {
namespace {

host::Stores& stores() { return host::Host::current().stores(); }

} // namespace

Value lkBlob::getValue(std::string_view key, const Value& init) {
    // With an `init`, even a read can write, and so autosave, when `entry` has to replace the
    // value.
    return init.isNone() ? data().get(key) : entry(key, init);
}

Value& lkBlob::entry(std::string_view key, const Value& init) {
    if (!data().get(key).sameKindAs(init)) setValue(key, init);
    return data()[key];
}

void lkBlob::setValue(std::string_view key, Value value) {
    data()[key] = std::move(value);
    if (!autoSave || _openBatches > 0) return;
    vlog("autosave", key, keepsSecrets() ? "(hidden)" : data().get(key));
    save();
}

void lkBlob::batchSaveEnd() {
    // After two begins, the first end leaves 1 and saves nothing, the second saves. The floor of 0
    // keeps an extra end from upsetting later batches.
    _openBatches = std::max(0, _openBatches - 1);
    if (_openBatches == 0) save();
}

std::string lkBlob::tojson() { return host::toJson(data()); }

Record& lkBlob::open(const std::string& name) {
    _opened.insert(name);
    return stores().data(name);
}

void lkBlob::saveStore(const std::string& name) {
    // A released blob has no name, and may still be called until the frame is over.
    if (!name.empty() && _opened.contains(name)) stores().flush(name);
}

void lkBlob::clearStore(const std::string& name) {
    open(name) = {};
    saveStore(name);
}

void lkBlob::_cleanup() {
    const bool inBatch = std::exchange(_openBatches, 0) > 0;
    for (const std::string& name : std::exchange(_opened, {})) {
        // An open batch still owes its save, so the flush must come before the revert.
        if (inBatch) stores().flush(name);
        stores().revert(name);
    }
    _dataID.clear();
    lkObject::_cleanup();
}

} // namespace lumenkit
