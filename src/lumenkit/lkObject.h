#pragma once

#include "lumenkit/core/Messages.h"
#include "lumenkit/core/lkDelay.h"
#include "lumenkit/core/lkState.h"
#include "lumenkit/core/lkTween.h"
#include "lumenkit/lk.h"

namespace lumenkit {

using host::Point;
using host::Rect;
using host::Size;

class IScript;
class lkAction;

/// The base of nearly every class: on top of ownership it has listeners, named states, action methods, auto fields,
/// tweens, delays and scripts. docs/architecture.md shows them at work.
class lkObject : public lkCreation {
public:
    lkObject();

    /// Registers the listeners that the class declares, once. Creation does it for an `IListener`.
    void listen();
    bool listening() const { return _listening; }

    /// Stops the running state of the same group first. A state that runs already gets its restart callback, or
    /// with `force` its start callback again.
    void start(std::string_view state, bool force = false);
    /// Also empties the group's queue.
    void stop(std::string_view stateOrGroup = "main") { _states.stop(stateOrGroup); }
    void queue(std::string_view state, bool reset = false);
    /// Starts the first queued state of the group.
    void next(std::string_view group = "main") { _states.next(group); }
    /// Moves a state to another group, for every object of the class.
    void group(std::string_view state, std::string_view group);
    bool isStarted(std::string_view state) const { return _states.isStarted(state); }
    /// Empty when none runs.
    std::string_view currentState(std::string_view group = "main") const { return _states.current(group); }

    /// Hands a message to the running states that declared an answer to it.
    template <class... Args, class... Given>
    requires(NamedCall<Args...>::template accepts<Given...>) void relay(const Message<Args...>& message,
                                                                        Given&&... given) {
        message.pack([&](Arguments args) { relayPacked(message, args); }, std::forward<Given>(given)...);
    }
    void relayPacked(const MessageID& message, Arguments args) { _states.relay(message, args); }

    /// State callbacks and relayed answers by name ("idle_onStart", "idle_touchEnd"), for names known only at run
    /// time. A name that no declared state gives is not called and answers none.
    bool hasStateMethod(std::string_view name) const { return static_cast<bool>(findStateMethod(name).method); }
    template <class... Given>
    Value callStateMethod(std::string_view name, const Given&... given) {
        return applyStateMethod(name, List{Value(given)...});
    }
    Value applyStateMethod(std::string_view name, const List& values);

    bool hasActionMethod(std::string_view name) const { return typeInfo().findAction(name) != nullptr; }
    /// Calls the action method named `name` followed by `suffix`, if the class declares one.
    Value callActionMethod(std::string_view name, lkAction& action, std::string_view suffix = {});
    /// The same with the action given as a dynamic value, as a name known only at run time brings it.
    Value applyActionMethod(std::string_view name, const List& values);

    /// Starts a tween of a framework object, given by reference or link, or of a shared display object.
    auto tween(auto&& target, double seconds) {
        return lkTween(startTween(detail::tweenTarget(target, *this), seconds), detail::dereferenced(target), *this);
    }
    // Tweens of this object's own numbers, from their present values or to them: `tweenTo(0.5, {prop::y, 0})`.
    // The options go in the vars or on the tween given back.
    lkTween<lkObject> tweenTo(double seconds, const TweenVars& vars);
    lkTween<lkObject> tweenFrom(double seconds, const TweenVars& vars);
    /// A number named only in `to` goes from its present value; one named only in `from` goes back to it.
    lkTween<lkObject> tweenFromTo(double seconds, const TweenVars& from, const TweenVars& to);
    lkTimeline timeline();
    /// Kills the tweens whose target is this object.
    void clearTweens();
    void clearTweens(const auto& property) { clearTweensOf(&property); }
    void clearTweens(const BothScales&);
    /// Kills only the tweens of the numbers named in the vars.
    void clearTweens(const TweenVars& vars);

    // Each calls a method of this object with the arguments, or a function, unless the object is released first.
    void delayS(double seconds, auto&&... call) { delay(seconds, lkDelay::Unit::seconds, call...); }
    void delayMS(double ms, auto&&... call) { delayS(ms * 0.001, call...); }
    void delayF(int frames, auto&&... call) { delay(frames, lkDelay::Unit::frames, call...); }
    // These reach the delays of that method, or all, of this object and of every object below it.
    void cancelDelays(const MethodKey& method = {}) { forDelays(method, &lkDelay::release); }
    void pauseDelays(const MethodKey& method = {}) { forDelays(method, &lkDelay::pause); }
    void resumeDelays(const MethodKey& method = {}) { forDelays(method, &lkDelay::resume); }

    /// The one instance of a script, for calling any of its methods. It belongs to whoever asks first.
    template <std::derived_from<IScript> Script>
    Script& call() {
        return static_cast<Script&>(*lkFactory::that().create(Class::of<Script>(), *this, true));
    }
    /// Runs a script's `onRun`.
    template <class Script>
    decltype(auto) run(auto&&... args) {
        return call<Script>().onRun(std::forward<decltype(args)>(args)...);
    }

    bool disabled() const { return _disabled; }
    void setDisabled(bool disabled);
    void disable() { setDisabled(true); }
    void enable() { setDisabled(false); }
    void toggleDisable() { setDisabled(!_disabled); }

    /// The flag stops nothing by itself; a class that honours it does so in the hooks.
    bool paused() const { return _paused; }
    void setPaused(bool paused);
    void pause() { setPaused(true); }
    void resume() { setPaused(false); }
    void togglePause() { setPaused(!_paused); }

protected:
    virtual void onDisable() {}
    virtual void onEnable() {}
    virtual void onPause() {}
    virtual void onResume() {}

    void _create() override;
    void _cleanup() override;
    void cancelPending() override;

private:
    template <class T>
    friend class Auto;

    struct AutoField {
        void* field;
        void (*fill)(lkObject& owner, void* field);
    };
    /// Adds a field to the object whose constructor is running.
    static void enrolAutoField(AutoField field);

    StateInfo& declaredState(std::string_view name);
    MessageMethod findStateMethod(std::string_view name) const;
    static host::Tween startTween(const std::optional<host::TweenTarget>& target, double seconds);
    lkTween<lkObject> ownTween(double seconds, const TweenVars& vars, auto apply);
    void clearTweensOf(const void* property);

    void delay(double amount, lkDelay::Unit unit, MemberFunction auto method, auto&... args) {
        schedule(amount, unit, method, bindMethod(*this, method, args...));
    }
    void delay(double amount, lkDelay::Unit unit, std::function<void()> function) {
        schedule(amount, unit, {}, std::move(function));
    }
    void schedule(double amount, lkDelay::Unit unit, MethodKey method, std::function<void()> callback);
    void forDelays(const MethodKey& method, void (lkDelay::*apply)());

    std::vector<AutoField> _autoFields;
    StateGroups _states{*this};
    bool _disabled = false;
    bool _paused = false;
    bool _listening = false;
};

/// A field of an `lkObject` that is created for it, in declaration order, before its `onPreCreate`. A name given
/// here links the field under it, which names the object: `Auto<lkTextNode> _label{"_label"};`. An action takes
/// that name as its own: `Auto<lkClickAction> _close{"closeButtonClicked"};`.
template <class T>
class Auto : public Link<T> {
public:
    Auto(const char* name = "") : _name(name) { lkObject::enrolAutoField({this, &fill}); }
    Auto(const Auto& other) = default;

private:
    static void fill(lkObject& owner, void* field) {
        Auto& self = *static_cast<Auto*>(field);
        if (self) return;
        T& made = owner.create<T>();
        if (*self._name) {
            owner.link(self._name, self, made);
        } else {
            static_cast<Link<T>&>(self) = made;
        }
    }

    const char* _name;
};

} // namespace lumenkit
