#pragma once

#include <functional>
#include <list>

#include "host/desktop/ChildProcess.h"
#include "host/runtime/Signal.h"

namespace host {

/// What the desktop around the window does for the game, through its standard helper programs.
class DesktopShell {
public:
    ~DesktopShell();

    bool open(const std::string& url);
    Connection notify(const std::string& title, const std::string& text, std::function<void()> selected);
    /// Looks after the helpers that are running.
    void update();

private:
    struct Notification {
        Notification(std::vector<std::string> command, std::function<void()> onSelected)
            : process(std::move(command), ChildProcess::Output::captured), selected(std::move(onSelected)) {}

        ChildProcess process;
        std::function<void()> selected;
        std::shared_ptr<bool> wanted = std::make_shared<bool>(true);
    };

    std::list<ChildProcess> _openers;
    std::list<Notification> _notifications;
};

} // namespace host
