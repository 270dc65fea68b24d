#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "lumenkit/core/TypeInfo.h"

namespace lumenkit {

class lkCreation;
class lkCreator;

/// Hears the bus: at its creation it registers the listeners that its class declares, and it leaves the bus at its
/// release. Only the classes that say so are: a plain base, read once per class, keeps the casts of a frame cheap.
struct IListener {};
/// At most one object of the class lives at a time; `create` hands back the live one.
struct ISingleton : IListener {};
/// Released objects are pooled and handed out again. Debug builds check that they were reset.
struct IRecyclable {};
/// The same, with the check in every build.
struct IRecyclableTest : IRecyclable {};

/// A class as a value: enough to make objects of it.
struct Class {
    template <class T>
    static Class of() {
        return {&typeid(T), []() -> std::unique_ptr<lkCreation> { return std::make_unique<T>(); },
                [](const lkCreation* object) { return dynamic_cast<const T*>(object) != nullptr; }};
    }

    const std::type_info* type;
    std::unique_ptr<lkCreation> (*construct)();
    /// True also for objects of its subclasses.
    bool (*includes)(const lkCreation*);
};

/// Makes every framework object and owns its memory. A released object stays valid until `reclaim`, which the app
/// runs between frames, when nothing can still be executing it.
class lkFactory {
public:
    static lkFactory& that();

    lkFactory();
    ~lkFactory();

    void registerType(std::string_view name, Class type);
    bool isRegistered(std::string_view name) const { return _registered.contains(name); }
    /// Makes a class creatable by its class id, "package::Name".
    void linkClass(std::string_view package, Class type);
    /// The class with that registered name or class id; logs and answers null when there is none.
    const Class* STYPE(std::string_view name) const;

    /// Answers null to a script, which may not create things unless forced.
    lkCreation* create(const Class& type, lkCreator& creator, bool force = false);
    /// The live object of a singleton class, or null.
    lkCreation* singleton(const std::type_info& type) const;

    /// The first creation step and the middle of a release; for `lkCreation` only.
    void add(lkCreation& object);
    void release(lkCreation& object);

    /// Moves the released objects of pooled classes into their pools.
    void poolRecycledObjects();
    /// Frees the released objects of all other classes.
    void reclaim();
    void flush(std::string_view classID);
    void flushAll();
    /// Frees every object without running a hook: the app is over.
    void destroyAll();

    int liveObjects() const;
    /// The census: live and pooled objects by class.
    std::string reportString() const;

private:
    struct Population {
        std::string classID;
        int alive = 0;
        lkCreation* singleton = nullptr;
        /// Of the class, which a cast finds.
        struct Kinds {
            bool singleton = false;
            bool recyclable = false;
            bool recyclableTest = false;
        };
        std::optional<Kinds> kinds;
        std::optional<std::vector<lkCreation*>> pool;
        std::optional<Record> firstFields;
    };

    Population& populationOf(const lkCreation& object);
    Population& populationOf(const std::type_info& type);
    bool isScript(const lkCreator& creator);
    void testRecycle(const lkCreation& object, const Record& firstFields) const;
    void drain(std::vector<lkCreation*>& released, void (lkFactory::*dispose)(lkCreation&));
    void pool(lkCreation& object);
    void destroy(lkCreation& object);
    void flush(Population& population);

    std::map<std::string, Class, std::less<>> _registered;
    std::map<std::string, Class, std::less<>> _linked;
    std::unordered_map<std::type_index, Population> _populations;
    /// The same, found by the address of the class's description, which costs no hash of its name. A class may have
    /// more than one such address, so the name stays the key.
    std::unordered_map<const std::type_info*, Population*> _populationsByAddress;
    /// By the address of the creator's class; one with two addresses is simply asked twice.
    std::unordered_map<const std::type_info*, bool> _scripts;
    std::unordered_map<const lkCreation*, std::unique_ptr<lkCreation>> _memory;
    std::vector<lkCreation*> _awaitingPool;
    std::vector<lkCreation*> _awaitingReclaim;
};

} // namespace lumenkit
