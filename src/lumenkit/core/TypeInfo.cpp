/*
 * Builds and keeps one record per concrete class of all that the class and its bases declared.
 * Declarations gather in a program-wide list through enrol; the first lookup for a class walks the
 * compiler's descriptions of it, runs the matching declarations on an empty record and stores the
 * result. Later lookups answer from that store, by the description's address if it was seen before
 * and otherwise by type. A package given to a class must be set before that first lookup, because
 * the id is copied into the record.
 */
#include "lumenkit/core/TypeInfo.h"

#include <algorithm>
#include <span>
#include <typeindex>
#include <unordered_map>
#include <unordered_set>

#include <cxxabi.h>
#include <fmt/format.h>

#include "lumenkit/core/Packages.h"
#include "lumenkit/core/PerApp.h"
#include "lumenkit/core/lkElement.h"
#include "lumenkit/core/lkFactory.h"

namespace lumenkit {
namespace {

// The pointers in byAddress lead into scanned. They survive its growth because an unordered_map
// never moves its elements, but erasing an entry there would leave them dangling.
struct Types {
    std::unordered_map<std::type_index, TypeInfo> scanned;
    /// The same, by the address of the class's description, which costs no hash of its name.
    std::unordered_map<const std::type_info*, TypeInfo*> byAddress;
    // Holds only the classes that were given a package explicitly; scan works out the id of the
    // others from the class name.
    std::unordered_map<std::type_index, std::string> classIDs;
};

// Filled before main, by the classes that have a `declare`.
std::vector<detail::Declaration>& declarations() {
    // A local static exists from the first call on, so a static initialiser in another source file
    // can add to it whatever the order of initialisation.
    static std::vector<detail::Declaration> all;
    return all;
}

/// The places of each class's declarations among all of them, so that a new class looks up its bases' declarations
/// rather than trying every one. Made again if a declaration came later.
const std::unordered_map<std::type_index, std::vector<std::size_t>>& declarationsByType() {
    static std::unordered_map<std::type_index, std::vector<std::size_t>> byType;
    static std::size_t counted = 0;
    // The list only grows, so its size tells whether the index is current: with 40 counted and 41
    // declared, the whole index is made again.
    if (counted != declarations().size()) {
        byType.clear();
        for (std::size_t place = 0; place < declarations().size(); ++place) {
            byType[*declarations()[place].type].push_back(place);
        }
        counted = declarations().size();
    }
    return byType;
}

// Package "ui" and class "lkButton" give "ui::lkButton"; without a package the id is just
// "lkButton", with no leading colons.
std::string classIDOf(std::string_view package, std::string_view className) {
    return fmt::format("{}{}{}", package, package.empty() ? "" : "::", className);
}

/// The class and its bases, as the compiler describes them.
void addWithBases(const std::type_info& type, std::unordered_set<std::type_index>& classes) {
    // A base reached by two paths is walked once, which also keeps its declarations from running
    // twice on one record.
    if (!classes.insert(type).second) return;
    // The C++ ABI has one description for a class with a single, public, non-virtual base at
    // offset zero and another for the other kinds of inheritance. A class without bases matches
    // neither, which ends the recursion.
    if (const auto* single = dynamic_cast<const abi::__si_class_type_info*>(&type)) {
        addWithBases(*single->__base_type, classes);
    } else if (const auto* several = dynamic_cast<const abi::__vmi_class_type_info*>(&type)) {
        // The ABI declares the base list as an array of one element, and the count gives its real
        // length.
        for (const auto& base : std::span(several->__base_info, several->__base_count)) {
            addWithBases(*base.__base_type, classes);
        }
    }
}

TypeInfo scan(const lkElement& object) {
    const auto& classIDs = perApp<Types>().classIDs;
    const auto given = classIDs.find(typeid(object));

    TypeInfo info;
    info.className = unqualified(readableName(typeid(object)));
    info.classID = given != classIDs.end() ? given->second : classIDOf(packageOf(info.className), info.className);
    // A cast for each declaration in the program would cost a frame when a screen brings many new classes.
    std::unordered_set<std::type_index> classes;
    addWithBases(typeid(object), classes);
    // In the order in which they were declared, as a later one may build on an earlier.
    std::vector<std::size_t> places;
    for (const std::type_index& type : classes) {
        if (const auto found = declarationsByType().find(type); found != declarationsByType().end()) {
            places.insert(places.end(), found->second.begin(), found->second.end());
        }
    }
    // The set yields the classes in no fixed order, so places may arrive as 12, 3, 7; sorting
    // makes them run as 3, 7, 12.
    std::ranges::sort(places);
    for (const std::size_t place : places) {
        const detail::Declaration& declaration = declarations()[place];
        // The match by type only narrows the candidates; the declaration's own test on the object
        // has the last word.
        if (declaration.appliesTo(object)) declaration.declare(info);
    }
    info.listener = dynamic_cast<const IListener*>(&object) != nullptr;
    // Must follow the declarations, which fill the actions. The ending covers both names that
    // lkAction calls on a change: "permissionChange" and, for an action "save",
    // "save_permissionChange".
    info.watchesPermissions =
        std::ranges::any_of(info.actions, [](const auto& action) { return action.name.ends_with("permissionChange"); });
    return info;
}

// Compares in two pieces so that no joined string is built. The length test matters: "save" with
// "_complete" needs exactly 4 + 9 characters, or "save_all_complete" would match as well. The
// first of several equal names wins, and the pointer is good only until the vector grows.
const Method* findNamed(const std::vector<NamedMethod>& methods, std::string_view name, std::string_view suffix) {
    for (const auto& [fullName, method] : methods) {
        if (fullName.size() == name.size() + suffix.size() && fullName.starts_with(name) &&
            fullName.ends_with(suffix)) {
            return &method;
        }
    }
    return nullptr;
}

} // namespace

TypeInfo& TypeInfo::of(const lkElement& object) {
    Types& types = perApp<Types>();
    // A class not seen before gets a null slot here. The reference to it stays valid even if the
    // scan below adds other classes to the map.
    TypeInfo*& byAddress = types.byAddress[&typeid(object)];
    if (byAddress) return *byAddress;
    // One class can have several descriptions, for instance in different shared libraries; they
    // compare equal as type_index and so share one record. The scan finishes before the record is
    // stored, so a declaration that throws leaves no half-filled one behind.
    const auto known = types.scanned.find(typeid(object));
    TypeInfo& info = known != types.scanned.end() ? known->second
                                                  : types.scanned.emplace(typeid(object), scan(object)).first->second;
    byAddress = &info;
    return info;
}

MessageMethod StateInfo::findMethod(std::string_view suffix) const {
    // The state's own callbacks come first, and one that is not set falls through to the relayed
    // messages. Those are matched by name alone, without regard to their arguments.
    const std::pair<std::string_view, const Method*> callbacks[]{
        {"onStart", &onStart},   {"onRestart", &onRestart}, {"onStop", &onStop},
        {"onRender", &onRender}, {"onUpdate", &onUpdate},   {"onLateUpdate", &onLateUpdate}};
    for (const auto& [name, callback] : callbacks) {
        if (name == suffix && *callback) return {{}, *callback, detail::valuesCall<>()};
    }
    const auto answer =
        std::ranges::find(relayed, suffix, [](const MessageMethod& entry) { return entry.message.name; });
    return answer != relayed.end() ? *answer : MessageMethod();
}

StateInfo* TypeInfo::findState(std::string_view name) {
    const auto state = std::ranges::find(states, name, &StateInfo::name);
    return state != states.end() ? &*state : nullptr;
}

// Declaring a name again answers the existing state, so a later declaration can extend what a
// base's declaration set up.
StateInfo& TypeInfo::addState(std::string_view name) {
    StateInfo* known = findState(name);
    return known ? *known : states.emplace_back(StateInfo{.name = std::string(name)});
}

const Method* TypeInfo::findAction(std::string_view name, std::string_view suffix) const {
    return findNamed(actions, name, suffix);
}

const Method* TypeInfo::findMethod(std::string_view name) const { return findNamed(methods, name, {}); }

const Method* findMethod(const std::vector<MessageMethod>& methods, const MessageID& message) {
    for (const auto& entry : methods) {
        // The hash rules out most entries cheaply, but the signatures must agree too before a
        // method is taken as the answer.
        if (entry.message.hash == message.hash && *entry.message.signature == *message.signature) return &entry.method;
    }
    return nullptr;
}

std::string readableName(const std::type_info& type) {
    // The demangler allocates its answer with malloc, hence the free. It answers null when it
    // fails, and then the raw name is used.
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           &std::free);
    return name ? name.get() : type.name();
}

std::string_view unqualified(std::string_view name) {
    // Template arguments go first, since they may hold separators of their own:
    // "ns::Box<other::Item>" becomes "ns::Box" and then "Box". The result points into the caller's
    // text and must not outlive it.
    name = name.substr(0, name.find('<'));
    const std::size_t separator = name.rfind("::");
    return separator == std::string_view::npos ? name : name.substr(separator + 2);
}

bool detail::enrol(Declaration declaration) {
    declarations().push_back(declaration);
    return true;
}

std::string detail::setPackage(const std::type_info& type, std::string_view package) {
    return perApp<Types>().classIDs[type] = classIDOf(package, unqualified(readableName(type)));
}

} // namespace lumenkit
