/*
 * Runs a named command and handles the permission rules around it. A performance first passes the
 * checks, then calls the action methods and scripts in a fixed order and gathers their results. In
 * the other direction, a permission change that concerns this action is passed on to its owner and
 * the user. The methods called may release the action midway, so the code keeps checking its state
 * between calls.
 */
#include "lumenkit/core/lkAction.h"

#include "lumenkit/lkUser.h"

namespace lumenkit {

void lkAction::declare(Type<lkAction>& type) { type.listen(msg::permissionChange, &lkAction::permissionChange); }

void lkAction::_create() {
    _owner = creatorAs<lkObject>();
    tag("action");
    lkObject::_create();
}

void lkAction::_cleanup() {
    lkBaseUser* user = lkBaseUser::existing();
    // Comes before the fields are emptied, because the rule's key is made from the name and the
    // id. Asking for the existing user avoids creating one merely to clean up.
    if (user && user->permissions().hasSpecific(specificID())) clearSpecific();
    _actionFlag.clear();
    _actionID.clear();
    _systemAction = false;
    _owner = nullptr;
    _scripts.clear();
    _recipients.clear();
    info = {};
    lkObject::_cleanup();
}

Record lkAction::recycledFields() const { return {{"_actionFlag", _actionFlag}, {"_systemAction", _systemAction}}; }

lkAction& lkAction::setupCallback(std::string_view name) {
    // Drops one underscore at most: "_save" becomes "save", and "__save" becomes "_save".
    setName(name.substr(name.starts_with('_') ? 1 : 0));
    return *this;
}

lkAction& lkAction::flag(std::string_view flag) {
    _actionFlag = flag;
    return *this;
}

lkAction& lkAction::id(std::string_view id) {
    _actionID = id;
    return *this;
}

lkAction& lkAction::system(bool system) {
    _systemAction = system;
    return *this;
}

lkAction& lkAction::pushScript(ActionScript script) {
    _scripts.push_back(std::move(script));
    return *this;
}

lkAction& lkAction::pushRecipient(lkObject& recipient) {
    _recipients.emplace_back(recipient);
    return *this;
}

const std::string& lkAction::actionID() const {
    // The uid becomes the id on first need and is then kept. Outside the action's life nothing is
    // stored, so the id stays empty.
    if (_actionID.empty() && life().ongoing()) _actionID = std::to_string(uid());
    return _actionID;
}

std::string lkAction::specificID() const { return PermissionRules::specificKey(name(), actionID()); }

void lkAction::allow() { lk::user().permissions().allowSpecific(specificID()); }
void lkAction::disallow() { lk::user().permissions().disallowSpecific(specificID()); }
void lkAction::clearSpecific() { lk::user().permissions().clearSpecific(specificID()); }

bool lkAction::allowed(bool ignoreFrameReason) const {
    return lk::user().canPerform(name(), _actionFlag, actionID(), ignoreFrameReason);
}

std::string lkAction::disallowReason() const { return lk::user().whyDisallowed(name(), _actionFlag, actionID()); }

// Hundreds of actions hear every change, so this builds no text and leaves early when nobody would be called.
void lkAction::permissionChange(std::string_view key) {
    const auto watches = [](const lkObject* object) { return object && object->typeInfo().watchesPermissions; };
    if (!watches(_owner.get()) && !watches(lkBaseUser::existing())) return;
    if (key == "default" || key == "reset" || key == name() || key == _actionFlag || isOwnKey(key))
        refreshPermissions();
}

bool lkAction::isOwnKey(std::string_view key) const {
    const std::size_t length = name().size();
    // For name "save" and id "7" only "save_7" matches. The length test keeps the index within the
    // key, and the id comes last so that its text is made only for keys with the right beginning.
    return key.size() > length && key[length] == '_' && key.starts_with(name()) && key.substr(length + 1) == actionID();
}

void lkAction::refreshPermissions() {
    const auto refresh = [&](lkObject& object) {
        object.callActionMethod(name(), *this, "_permissionChange");
        object.callActionMethod("permissionChange", *this);
    };
    if (_owner && !_owner->released()) refresh(_owner);
    // A user who is also the owner is not told twice. The owner's methods may have released this
    // action, and then its name is gone.
    if (lkBaseUser* user = lkBaseUser::existing(); user && _owner != user && !released()) refresh(*user);
}

std::optional<List> lkAction::perform(std::optional<Record> given) {
    // Taking the turn comes last because it has an effect: it reports the action to the user,
    // which must not happen for a released or disabled one.
    if (released() || disabled() || !takeTurn()) return std::nullopt;
    // Without a given record, whatever was put into info beforehand stays for this run.
    if (given) info = std::move(*given);
    List results;
    callEveryone(results);
    info = {};
    // A closing entry is added to every run. With a separate owner, one script and no recipients,
    // the list has five entries: owner, user, script, the owner's "_complete" and this one.
    results.emplace_back("");
    return results;
}

bool lkAction::takeTurn() {
    if (_systemAction) return true;
    if (!allowed()) {
        if (DEBUG()) logWarning(specificID(), "prevented because " + disallowReason());
        return false;
    }
    // Reported before any method is called, so the user already knows of this action while they
    // run.
    lk::user().actionTaken(specificID());
    return true;
}

// Any call may release this action, which empties its name and lists: each step reads them afresh.
void lkAction::callEveryone(List& results) {
    if (_owner) results.push_back(_owner->callActionMethod(name(), *this));
    callRecipients(results, "");
    if (!released() && _owner != &lk::user()) results.push_back(lk::user().callActionMethod(name(), *this));
    for (std::size_t i = 0; i < _scripts.size(); ++i) {
        // Copied because the script may release the action, which clears the list and would
        // destroy the function while it runs.
        const ActionScript script = _scripts[i];
        results.push_back(script(*this));
    }
    if (_owner) results.push_back(_owner->callActionMethod(name(), *this, "_complete"));
    callRecipients(results, "_complete");
}

void lkAction::callRecipients(List& results, std::string_view suffix) {
    // Counts by index and reads the size again each time, since a call may change the list.
    // Recipients that no longer exist are skipped.
    for (std::size_t i = 0; i < _recipients.size(); ++i) {
        if (lkObject* recipient = _recipients[i].get())
            results.push_back(recipient->callActionMethod(name(), *this, suffix));
    }
}

} // namespace lumenkit
