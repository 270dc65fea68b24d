/*
 * Makes, pools and frees objects by class. create() takes an object from the pool or constructs
 * it, then setCreator() leads back into add(), which counts it before its hooks run. release()
 * queues the object and tears it down at once, but its memory stays until poolRecycledObjects() or
 * reclaim() drains the queue. _memory owns pooled objects as well as live ones, so a pool holds
 * plain pointers.
 */
#include "lumenkit/core/lkFactory.h"

#include <fmt/format.h>

#include "lumenkit/IScript.h"
#include "lumenkit/lk.h"

namespace lumenkit {

lkFactory& lkFactory::that() { return perApp<lkFactory>(); }

lkFactory::lkFactory() = default;
lkFactory::~lkFactory() = default;

void lkFactory::registerType(std::string_view name, Class type) {
    _registered.insert_or_assign(std::string(name), type);
}

void lkFactory::linkClass(std::string_view package, Class type) {
    _linked.insert_or_assign(detail::setPackage(*type.type, package), type);
}

const Class* lkFactory::STYPE(std::string_view name) const {
    // A registered name wins over an equal class id.
    for (const auto* table : {&_registered, &_linked}) {
        if (const auto found = table->find(name); found != table->end()) return &found->second;
    }
    lk::log(fmt::format("{} not found using STYPE", name));
    return nullptr;
}

lkCreation* lkFactory::create(const Class& type, lkCreator& creator, bool force) {
    if (!force && isScript(creator)) {
        lk::log("Scripts may not create things", creator);
        return nullptr;
    }
    Population& population = populationOf(*type.type);
    // The live singleton keeps its first creator; the one given here is ignored.
    if (population.singleton) return population.singleton;

    lkCreation* object = nullptr;
    if (population.pool && !population.pool->empty()) {
        // The last one pooled is the first handed out. No constructor runs, so its fields are as
        // its release left them.
        object = population.pool->back();
        population.pool->pop_back();
    } else {
        auto memory = type.construct();
        object = memory.get();
        // Owned before setCreator() runs the creation hooks, so an exception there does not free
        // an object that its creator already lists.
        _memory.emplace(object, std::move(memory));
    }
    object->setCreator(&creator);
    return object;
}

bool lkFactory::isScript(const lkCreator& creator) {
    const auto [known, added] = _scripts.try_emplace(&typeid(creator));
    // The cast runs once per class address, as try_emplace reports whether the entry is new.
    if (added) known->second = creator.is<IScript>();
    return known->second;
}

lkCreation* lkFactory::singleton(const std::type_info& type) const {
    const auto population = _populations.find(type);
    return population != _populations.end() ? population->second.singleton : nullptr;
}

lkFactory::Population& lkFactory::populationOf(const lkCreation& object) { return populationOf(typeid(object)); }

lkFactory::Population& lkFactory::populationOf(const std::type_info& type) {
    Population*& known = _populationsByAddress[&type];
    // The pointer can be kept, because an unordered_map does not move its elements when it grows.
    if (!known) known = &_populations[type];
    return *known;
}

void lkFactory::add(lkCreation& object) {
    Population& population = populationOf(object);
    if (population.classID.empty()) population.classID = object.classID();
    // A failed cast costs more than all the rest of making a small object.
    if (!population.kinds) {
        population.kinds = {object.is<ISingleton>(), object.is<IRecyclable>(), object.is<IRecyclableTest>()};
    }
    const Population::Kinds& kinds = *population.kinds;
    const bool testsRecycling = kinds.recyclable && (lkElement::DEBUG() || kinds.recyclableTest);
    // Taken once per class, before the object's creation hooks, and compared at each later
    // release.
    if (!population.firstFields && testsRecycling) population.firstFields = object.recycledFields();
    if (kinds.singleton) population.singleton = &object;
    ++population.alive;
}

void lkFactory::release(lkCreation& object) {
    Population& population = populationOf(object);
    const bool pooled = population.kinds ? population.kinds->recyclable : object.is<IRecyclable>();
    if (pooled && !population.pool) population.pool.emplace();
    (pooled ? _awaitingPool : _awaitingReclaim).push_back(&object);

    object._release();
    // onRelease has run by now, so the fields should be back at their first values.
    if (population.firstFields) testRecycle(object, *population.firstFields);
    --population.alive;
    if (population.singleton == &object) population.singleton = nullptr;
}

void lkFactory::testRecycle(const lkCreation& object, const Record& firstFields) const {
    const Record fields = object.recycledFields();
    for (const auto& [name, first] : firstFields) {
        // Lists and records are not compared. A field that was first 0 and is now 5 gets logged.
        if (first.isList() || first.isRecord() || fields.get(name) == first) continue;
        object.logError("improper recycle detected on property:", name, "should be", first, "is", fields.get(name));
    }
}

void lkFactory::drain(std::vector<lkCreation*>& released, void (lkFactory::*dispose)(lkCreation&)) {
    // An object that ran on after its release may have made things since, whose release lengthens the list.
    for (std::size_t i = 0; i < released.size(); ++i) released[i]->dropLeftovers();
    // Nothing is freed before the loop above has ended, since the releases it causes still reach
    // into creators.
    for (lkCreation* object : released) (this->*dispose)(*object);
    released.clear();
}

// release() made the pool before queuing the object, and a flush empties it without removing it,
// so there is one here.
void lkFactory::pool(lkCreation& object) { populationOf(object).pool->push_back(&object); }
void lkFactory::destroy(lkCreation& object) { _memory.erase(&object); }

void lkFactory::poolRecycledObjects() { drain(_awaitingPool, &lkFactory::pool); }
void lkFactory::reclaim() { drain(_awaitingReclaim, &lkFactory::destroy); }

void lkFactory::flush(Population& population) {
    if (!population.pool) return;
    // Live objects and those still queued are not in the pool and stay.
    for (lkCreation* object : *population.pool) destroy(*object);
    population.pool->clear();
}

void lkFactory::flush(std::string_view classID) {
    for (auto& [type, population] : _populations) {
        if (population.classID == classID) flush(population);
    }
}

void lkFactory::flushAll() {
    for (auto& [type, population] : _populations) flush(population);
}

void lkFactory::destroyAll() {
    // Every life is ended before the first destructor runs, and a release() during the teardown
    // returns at once.
    for (const auto& [address, object] : _memory) object->abandon();
    _memory.clear();
    _populationsByAddress.clear();
    _populations.clear();
    _awaitingPool.clear();
    _awaitingReclaim.clear();
}

int lkFactory::liveObjects() const {
    int count = 0;
    for (const auto& [type, population] : _populations) count += population.alive;
    return count;
}

std::string lkFactory::reportString() const {
    const auto counts = [](int live, int all, bool pooled) {
        // 3 live and 2 pooled read "[3/5]"; without a pool, 4 live read "4".
        return pooled ? fmt::format("[{}/{}]", live, all) : std::to_string(all);
    };
    // Descending order puts the "(pool)" labels below those that begin with a letter, and equal
    // labels are all kept.
    std::multimap<std::string, std::string, std::greater<>> lines;
    int totalPooled = 0;
    for (const auto& [type, population] : _populations) {
        const int pooled = population.pool ? static_cast<int>(population.pool->size()) : 0;
        totalPooled += pooled;
        // Left out of the lines, but still counted in the total.
        if (population.alive + pooled <= 1) continue;
        lines.emplace((population.pool ? "(pool) " : "") + population.classID,
                      counts(population.alive, population.alive + pooled, population.pool.has_value()));
    }

    std::string report;
    for (const auto& [label, count] : lines) report += fmt::format("{}: {}\n", label, count);
    const int live = liveObjects();
    return report + fmt::format("Total: {}\n", counts(live, live + totalPooled, totalPooled > 0));
}

} // namespace lumenkit
