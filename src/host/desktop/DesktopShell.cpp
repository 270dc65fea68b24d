/*
 * Opens addresses and shows notifications by running xdg-open and notify-send as child processes.
 * Each helper stays in a list until update, which must be called regularly, finds that it has
 * ended. Only then is a failure reported or the player's choice passed on.
 */
#include "host/desktop/DesktopShell.h"

namespace host {

// Notifications would outlive the game with nobody to answer them. Openers are left to finish.
DesktopShell::~DesktopShell() {
    for (Notification& notification : _notifications) notification.process.interrupt();
}

bool DesktopShell::open(const std::string& url) {
    return _openers.emplace_back(std::vector<std::string>{"xdg-open", url}).started();
}

Connection DesktopShell::notify(const std::string& title, const std::string& text, std::function<void()> selected) {
    // The helper waits, and prints the name of the action that the user takes.
    std::vector<std::string> command{"notify-send", "--app-name=" + title, "--action=default=Play", "--", title, text};
    // The connection is built from the shared flag; once that is false, update interrupts the
    // helper.
    return Connection(_notifications.emplace_back(std::move(command), std::move(selected)).wanted);
}

void DesktopShell::update() {
    _openers.remove_if([](ChildProcess& opener) {
        // A running opener counts as 0 here and stays in the list; one that never started has -1
        // and is reported.
        if (opener.exitCode().value_or(0) != 0) printError("Desktop", "no browser or mail program took the address");
        return opener.exitCode().has_value();
    });
    _notifications.remove_if([](Notification& notification) {
        if (!notification.process.exitCode()) {
            if (!*notification.wanted) notification.process.interrupt();
            return false;
        }
        // Read only after the helper has ended, when all its output is in the pipe.
        const bool selected = notification.process.output().starts_with("default");
        if (std::exchange(*notification.wanted, false) && selected) guarded(notification.selected);
        return true;
    });
}

} // namespace host
