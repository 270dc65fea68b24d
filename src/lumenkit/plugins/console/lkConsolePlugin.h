#pragma once

#include "lumenkit/core/lkApp.h"
#include "lumenkit/core/lkKeyDownAction.h"
#include "lumenkit/lkWidget.h"
#include "lumenkit/plugins/console/lkLog.h"

namespace lumenkit {

namespace msg {
inline constexpr Message<> openConsole{"openConsole"};
inline constexpr Message<> closeConsole{"closeConsole"};
} // namespace msg

/// Brings the console, its commands, and the layers that it shares with the toasts. Load it first.
class lkConsolePlugin final : public lkWidget, public IPlugin {
public:
    static void declare(Type<lkConsolePlugin>& type);

    bool setup();
    lkLog& console() const { return _console; }

private:
    void openConsole() { _console->open(); }
    void closeConsole() { _console->close(); }
    void sceneResize() { _console->refresh(); }
    void activateApp() { _console->gainFocus(); }

    Auto<lkTapCodeAction> _openConsoleTap{"openConsoleTap"};
    Auto<lkTapCodeAction> _closeConsoleTap{"closeConsoleTap"};
    Link<lkLog> _console;
};

} // namespace lumenkit
