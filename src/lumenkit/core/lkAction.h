#pragma once

#include "lumenkit/IScript.h"

namespace lumenkit {

/// One step that an action runs after its action methods.
using ActionScript = std::function<Value(lkAction&)>;

/// A named command. When the user permits it, it calls the action method of its name on its owner, its recipients and
/// the user, runs its scripts, and then calls "name_complete" on owner and recipients.
class lkAction : public lkObject, public IListener {
public:
    static void declare(Type<lkAction>& type);

    /// A script's method as a step: `lkAction::script(&PopupHelperScript::showSettings)`. It may take the action.
    template <MemberFunction Pointer>
    static ActionScript script(Pointer method) {
        return [step = Method::taking<lkAction&>(method)](lkAction& action) {
            void* const address = &action;
            return step(action.call<ClassOf<Pointer>>(), &address);
        };
    }
    /// A script's `onRun`, or a user script's action method of the action's name.
    template <std::derived_from<IScript> Script>
    static ActionScript script() {
        if constexpr (std::derived_from<Script, IUserScript>) {
            return [](lkAction& action) { return action.call<Script>().callActionMethod(action.name(), action); };
        } else {
            return script(&Script::onRun);
        }
    }

    /// Names the action; a leading underscore is dropped.
    lkAction& setupCallback(std::string_view name);
    lkAction& flag(std::string_view flag);
    lkAction& id(std::string_view id);
    /// A system action skips the permission rules, and does not use up the frame's one action.
    lkAction& system(bool system = true);
    lkAction& pushScript(ActionScript script);
    lkAction& pushScript(MemberFunction auto method) { return pushScript(script(method)); }
    template <class Script>
    lkAction& pushScript() {
        return pushScript(script<Script>());
    }
    lkAction& pushRecipient(lkObject& recipient);

    const std::string& actionFlag() const { return _actionFlag; }
    /// The uid, unless an id was given.
    const std::string& actionID() const;
    /// The key of this action's own rule.
    std::string specificID() const;
    bool isSystemAction() const { return _systemAction; }

    void allow();
    void disallow();
    void clearSpecific();
    bool allowed(bool ignoreFrameReason = false) const;
    std::string disallowReason() const;
    /// Calls "name_permissionChange" and "permissionChange" on the owner and the user.
    void refreshPermissions();

    /// Answers the results of all it called, or nothing when it did not run.
    std::optional<List> perform(std::optional<Record> given = {});

    /// The data of the performance under way; the owner's method can leave some here for the scripts.
    Record info;

protected:
    void _create() override;
    void _cleanup() override;
    Record recycledFields() const override;

private:
    void permissionChange(std::string_view key);
    bool isOwnKey(std::string_view key) const;
    bool takeTurn();
    void callEveryone(List& results);
    void callRecipients(List& results, std::string_view suffix);

    std::string _actionFlag;
    mutable std::string _actionID;
    bool _systemAction = false;
    Link<lkObject> _owner;
    std::vector<ActionScript> _scripts;
    std::vector<Link<lkObject>> _recipients;
};

} // namespace lumenkit
