/*
 * Ties an object's fields, listeners, states, tweens and delays to its life. Construction collects
 * the `Auto` fields, `_create` fills them and registers the listeners, and `_cleanup` and
 * `cancelPending` undo what was set up since. States and action methods are looked up in the type
 * info of the class, tweens are handed to the host, and delays are created as children of the
 * object.
 */
#include "lumenkit/lkObject.h"

#include "host/runtime/Host.h"
#include "host/tween/Tweens.h"
#include "lumenkit/core/lkAction.h"
#include "lumenkit/core/lkTime.h"

namespace lumenkit {
namespace {

// A base is constructed just before the fields of its subclasses, and constructors create no other objects.
lkObject* underConstruction = nullptr;

host::Tweens& tweens() { return host::Host::current().tweens(); }

} // namespace

lkObject::lkObject() { underConstruction = this; }

void lkObject::enrolAutoField(AutoField field) {
    if (!underConstruction) throw std::logic_error("an Auto is only ever a field of an lkObject");
    underConstruction->_autoFields.push_back(field);
}

void lkObject::_create() {
    // Reset before the fields are filled, as filling them constructs other objects. From here an
    // `Auto` made outside any constructor is refused instead of landing in this object's list.
    underConstruction = nullptr;
    for (const auto& [field, fill] : _autoFields) fill(*this, field);
    if (typeInfo().listener) listen();
    lkCreation::_create();
}

void lkObject::listen() {
    // The flag makes a second call harmless; otherwise the same listeners would be added to the
    // bus again.
    if (std::exchange(_listening, true)) return;
    for (const ListenerInfo& listener : typeInfo().listeners) Bus::that().add(*this, listener);
}

void lkObject::_cleanup() {
    _states.clear();
    // Set directly and not through the setters, so a release calls neither `onResume` nor
    // `onEnable`.
    _paused = _disabled = false;
    if (std::exchange(_listening, false)) {
        for (const ListenerInfo& listener : typeInfo().listeners) Bus::that().remove(*this, listener);
    }
    lkCreation::_cleanup();
}

void lkObject::cancelPending() {
    // Covers the tweens that have this object as their target; the next line takes those it owns,
    // whatever their target.
    clearTweens();
    tweens().killOwnedBy(static_cast<lkCreation*>(this));
    lkTime::removeAllOf(life());
}

StateInfo& lkObject::declaredState(std::string_view name) {
    // An undeclared state is logged and then added all the same, so the caller still gets an entry
    // to work with.
    if (!typeInfo().findState(name)) logError("state", name, "is not declared");
    return typeInfo().addState(name);
}

void lkObject::start(std::string_view state, bool force) { _states.start(declaredState(state), force); }
void lkObject::queue(std::string_view state, bool reset) { _states.queue(declaredState(state), reset); }
void lkObject::group(std::string_view state, std::string_view group) { declaredState(state).group = group; }

MessageMethod lkObject::findStateMethod(std::string_view name) const {
    for (const StateInfo& state : typeInfo().states) {
        // For "idle_onStart" the state "idle" matches up to the underscore and is asked for
        // "onStart". The search goes on after a miss, so "idle_fast_onStart" can fail on "idle"
        // and still be found on a state named "idle_fast".
        if (name.size() > state.name.size() && name.starts_with(state.name) && name[state.name.size()] == '_') {
            if (MessageMethod found = state.findMethod(name.substr(state.name.size() + 1)); found.method) return found;
        }
    }
    return {};
}

Value lkObject::applyStateMethod(std::string_view name, const List& values) {
    const MessageMethod found = findStateMethod(name);
    if (!found.callValues) return {};
    return found.callValues(found.method, *this, values);
}

Value lkObject::callActionMethod(std::string_view name, lkAction& action, std::string_view suffix) {
    const Method* method = typeInfo().findAction(name, suffix);
    // The method takes an array of argument addresses. With a single argument, the address of this
    // local serves as that array.
    void* const address = &action;
    return method ? (*method)(*this, &address) : Value();
}

Value lkObject::applyActionMethod(std::string_view name, const List& values) {
    // Only the first value counts. An empty list, or a value that refers to no action, answers
    // none.
    auto* action = values.empty() ? nullptr : referent<lkAction>(values.front());
    return action ? callActionMethod(name, *action) : Value();
}

host::Tween lkObject::startTween(const std::optional<host::TweenTarget>& target, double seconds) {
    // Without a target the caller gets an empty tween, and the host is not asked for one.
    return target ? tweens().tween(*target, seconds) : host::Tween();
}

// The common frame of the three tweens below: it starts the tween, lets `apply` set the ends of
// each number, then adds the options of `vars`.
lkTween<lkObject> lkObject::ownTween(double seconds, const TweenVars& vars, auto apply) {
    lkTween<lkObject> made(startTween(detail::tweenTarget(*this, *this), seconds), *this, *this);
    host::Tween tween = made;
    for (const TweenVars::Value& entry : vars.values()) apply(tween, entry.bind(entry.property, *this), entry);
    vars.applyOptions(made);
    return made;
}

lkTween<lkObject> lkObject::tweenTo(double seconds, const TweenVars& vars) {
    return ownTween(seconds, vars, [](host::Tween& tween, host::TweenProperty property, const TweenVars::Value& to) {
        tween.to(std::move(property), to.value);
    });
}

lkTween<lkObject> lkObject::tweenFrom(double seconds, const TweenVars& vars) {
    return ownTween(seconds, vars, [](host::Tween& tween, host::TweenProperty property, const TweenVars::Value& from) {
        tween.from(std::move(property), from.value);
    });
}

lkTween<lkObject> lkObject::tweenFromTo(double seconds, const TweenVars& from, const TweenVars& to) {
    lkTween<lkObject> made =
        ownTween(seconds, to, [&](host::Tween& tween, host::TweenProperty property, const TweenVars::Value& end) {
            // Given `from` {y 0, scaleX 0} and `to` {y 100, scaleY 2}, y runs from 0 to 100 and
            // scaleY from its present value to 2. The loop below then adds scaleX, from 0 back to
            // its present value.
            const std::optional<double> start = from.valueOf(end.property);
            start ? tween.fromTo(std::move(property), *start, end.value) : tween.to(std::move(property), end.value);
        });
    host::Tween tween = made;
    for (const TweenVars::Value& start : from.values()) {
        if (!to.valueOf(start.property)) tween.from(start.bind(start.property, *this), start.value);
    }
    // The options of `to` were applied inside `ownTween`, so those of `from` come second.
    from.applyOptions(made);
    return made;
}

void lkObject::clearTweens(const TweenVars& vars) {
    for (const TweenVars::Value& entry : vars.values()) clearTweensOf(entry.property);
}

lkTimeline lkObject::timeline() {
    // A released object gets an empty timeline, so nothing new is registered for it with the host.
    return {released() ? host::Timeline() : tweens().timeline(static_cast<lkCreation*>(this)), *this};
}

void lkObject::clearTweens() { tweens().killTweensOf(static_cast<lkCreation*>(this)); }
// A property is told apart by its address, so callers must pass the same `prop` object that the
// tween was made with, not a copy.
void lkObject::clearTweensOf(const void* property) { tweens().killTweensOf(static_cast<lkCreation*>(this), property); }

void lkObject::clearTweens(const BothScales&) {
    clearTweens(prop::scaleX);
    clearTweens(prop::scaleY);
}

void lkObject::schedule(double amount, lkDelay::Unit unit, MethodKey method, std::function<void()> callback) {
    if (released()) return;
    // Created under this object, which is how `forDelays` finds it later. The factory may answer
    // null, and then the call is dropped.
    if (lkCreation* delay = lkFactory::that().create(Class::of<lkDelay>(), *this)) {
        static_cast<lkDelay*>(delay)->setup(amount, unit, method, std::move(callback));
    }
}

void lkObject::forDelays(const MethodKey& method, void (lkDelay::*apply)()) {
    for (lkDelay* delay : creations<lkDelay>()) {
        if (delay->matches(method)) (delay->*apply)();
    }
    // Goes down through the objects created by this one, level by level, with the same method and
    // action.
    for (lkObject* object : creations<lkObject>()) object->forDelays(method, apply);
}

void lkObject::setDisabled(bool disabled) {
    // The hook runs only on a real change, and after the flag is set, so `disabled()` already
    // gives the new value inside it.
    if (std::exchange(_disabled, disabled) != disabled) disabled ? onDisable() : onEnable();
}

void lkObject::setPaused(bool paused) {
    if (std::exchange(_paused, paused) != paused) paused ? onPause() : onResume();
}

} // namespace lumenkit
