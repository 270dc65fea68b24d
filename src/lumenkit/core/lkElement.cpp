/*
 * Gives objects their identity, calls by name, tags, globals, timing and reports. Uids, tag lists
 * and running timers live in one Shared per app, while each object also keeps its own tags, so
 * tag() and unTag() must change both sides together. _cleanup() ends the teardown chain and strips
 * what a pooled object must not carry into its next life.
 */
#include "lumenkit/core/lkElement.h"

#include <map>

#include <fmt/format.h>

#include "lumenkit/core/Messages.h"
#include "lumenkit/core/lkApp.h"
#include "lumenkit/lk.h"

namespace lumenkit {
namespace {

struct Shared {
    int lastUid = 0;
    std::map<std::string, std::vector<lkElement*>, std::less<>> tagged;
    std::map<std::string, double> profiles;
};

std::string_view severityPrefix(host::Severity severity) {
    switch (severity) {
        case host::Severity::warning: return "WARNING - ";
        case host::Severity::error: return "ERROR - ";
        default: return "";
    }
}

} // namespace

lkElement::lkElement() = default;
lkElement::~lkElement() = default;

int lkElement::uid() const {
    // Numbers start at 1; a negative value means that none was asked for in this life.
    if (_uid < 0) _uid = ++perApp<Shared>().lastUid;
    return _uid;
}

std::string lkElement::toString() const { return fmt::format("[object {}]", className()); }

Value lkElement::tellPacked(const MessageID& hook, Arguments args) {
    const Method* method = findMethod(typeInfo().hooks, hook);
    return method ? (*method)(*this, args) : Value();
}

Value lkElement::applyMethod(std::string_view name, const List& values) {
    const Method* method = typeInfo().findMethod(name);
    if (!method) return {};
    return NamedCall<const List&>::pack([&](Arguments args) { return (*method)(*this, args); }, values);
}

void lkElement::tag(std::string_view tag) {
    if (hasTag(tag)) return;
    // The stored copy serves as the map key, as the argument is only a view.
    perApp<Shared>().tagged[_tags.emplace_back(tag)].push_back(this);
}

void lkElement::unTag(std::string_view tag) {
    const auto own = std::ranges::find(_tags, tag);
    if (own == _tags.end()) return;
    // The shared list comes first, as the iterator supplies the key and dies with the erase.
    // clearTags() even passes a view of the stored tag itself, which must not be read afterwards.
    std::erase(perApp<Shared>().tagged[*own], this);
    _tags.erase(own);
}

bool lkElement::hasTag(std::string_view tag) const { return std::ranges::find(_tags, tag) != _tags.end(); }

void lkElement::clearTags() {
    while (!_tags.empty()) unTag(_tags.back());
}

std::vector<lkElement*> lkElement::tagList(std::string_view tag) {
    const auto& tagged = perApp<Shared>().tagged;
    const auto list = tagged.find(tag);
    // A copy, so that the methods called on the list may tag, untag or release. An unknown tag
    // leaves no entry behind.
    return list != tagged.end() ? list->second : std::vector<lkElement*>();
}

List lkElement::callMethodOnTag(std::string_view tag, std::string_view name, const List& values) {
    List results;
    for (lkElement* object : tagList(tag)) {
        if (Value result = object->applyMethod(name, values); !result.isNone()) results.push_back(std::move(result));
    }
    return results;
}

void lkElement::makeGlobal(std::string_view name, lkCreation& object) {
    makeGlobal(name, std::any(Link<lkCreation>(object)));
}

void lkElement::makeGlobal(std::string_view name, std::any value) {
    lk::globals().set(name, std::move(value), *this);
    _publishes = true;
}

void lkElement::makeGlobal(std::string_view name) { lk::globals().erase(name); }

void lkElement::clearGlobals() {
    // The flag spares objects that never published the search through the globals.
    if (std::exchange(_publishes, false)) lk::globals().eraseOwnedBy(*this);
}

std::string lkElement::write(const LogStyle& style, LogWords words) const {
    return LogSink::that().write(style, fmt::format("{}[{}]", severityPrefix(style.severity), className()), words);
}

void lkElement::profileStart(const std::string& name) { perApp<Shared>().profiles[name] = lk::elapsedMs(); }

void lkElement::profileContinue(const std::string& name) const {
    // Logs the time since the last start or continue, then restarts the timer: a start at 100 and
    // calls at 130 and 150 log 30 and 20.
    log(name, lk::elapsedMs() - perApp<Shared>().profiles[name], "ms");
    profileStart(name);
}

void lkElement::profileEnd(const std::string& name) const {
    auto& profiles = perApp<Shared>().profiles;
    log(std::string(72, '_') + name, lk::elapsedMs() - profiles[name], "ms");
    profiles.erase(name);
}

void lkElement::reportEvent(std::string_view id, Record data, std::initializer_list<std::string_view> indices,
                            std::string_view tag) {
    shout(msg::logComplexEvent, id, data);
    // With the id "level" and an index field holding "boss", the extended id is "level_boss". The
    // message above keeps the plain id.
    std::string extended(id);
    for (const std::string_view index : indices) extended += "_" + data.get(index).toString();
    shout(msg::logEvent, extended, data);
    shout(msg::trackEvent, extended, data, tag);
}

void lkElement::reportError(std::string_view error, std::string_view message) {
    shout(msg::logErrorEvent, error, message);
}

bool lkElement::DEBUG() { return lk::app().DEBUG(); }
bool lkElement::VERBOSE() { return lk::app().VERBOSE(); }
bool lkElement::STAGING() { return lk::app().STAGING(); }

void lkElement::_cleanup() {
    clearTags();
    clearGlobals();
    _name.clear();
    // The next uid() call draws a new number. The cached type stays, since an object's class does
    // not change.
    _uid = -1;
}

} // namespace lumenkit
