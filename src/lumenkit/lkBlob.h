#pragma once

#include <set>

#include "lumenkit/lkObject.h"

namespace lumenkit {

/// A named store on the device. A value written through it is saved at once, unless a batch is open.
/// A subclass picks its store with `setSaveKey` when it is created, and declares its fields as `Stored`.
class lkBlob : public lkObject {
public:
    const std::string& dataID() const { return _dataID; }
    void setSaveKey(std::string_view name) { _dataID = name; }

    /// What is written straight into it goes to the device with the next save.
    Record& data() { return open(_dataID); }
    /// A value that is missing, none, or of another kind than `init` is first set to `init`.
    Value getValue(std::string_view key, const Value& init = {});
    /// The stored record or list itself, good until a key is added to the store.
    Record& getObject(std::string_view key) { return entry(key, Record()).editRecord(); }
    List& getArray(std::string_view key) { return entry(key, List()).editList(); }
    void setValue(std::string_view key, Value value);

    void save() { saveStore(_dataID); }
    void clear() { clearStore(_dataID); }
    /// Batches nest; the outermost end saves.
    void batchSaveBegin() { ++_openBatches; }
    void batchSaveEnd();

    std::string tojson();

    bool autoSave = true;

protected:
    // For a subclass that keeps more than one store.
    Record& open(const std::string& name);
    void saveStore(const std::string& name);
    void clearStore(const std::string& name);

    /// True keeps the values out of the log: for a store that holds tokens.
    virtual bool keepsSecrets() const { return false; }

    void _cleanup() override;

private:
    Value& entry(std::string_view key, const Value& init);

    std::string _dataID = "com.quillon.temp";
    std::set<std::string> _opened;
    int _openBatches = 0;
};

/// A batch of the blob's for as long as it lives: what is written meanwhile is saved once, as it ends.
class BatchSave {
public:
    explicit BatchSave(lkBlob& blob) : _blob(blob) { blob.batchSaveBegin(); }
    BatchSave(const BatchSave&) = delete;
    BatchSave& operator=(const BatchSave&) = delete;
    ~BatchSave() { _blob.batchSaveEnd(); }

private:
    lkBlob& _blob;
};

/// A typed value of a blob, with its default: `Stored<int> lives{*this, "lives", 5};` is read as `lives()` and
/// written with `lives.set(4)`. T is bool, int, double, std::string, List or Record.
template <class T>
class Stored {
public:
    Stored(lkBlob& blob, std::string_view key, T init = {}) : _blob(blob), _key(key), _init(std::move(init)) {}
    Stored(const Stored&) = delete;
    Stored& operator=(const Stored&) = delete;

    T operator()() const { return detail::fromValue<T>(_blob.getValue(_key, _init)); }
    void set(T value) { _blob.setValue(_key, std::move(value)); }

private:
    lkBlob& _blob;
    std::string _key;
    Value _init;
};

} // namespace lumenkit
