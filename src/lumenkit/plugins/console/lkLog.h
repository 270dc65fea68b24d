#pragma once

#include <set>

#include "lumenkit/core/lkFrame.h"
#include "lumenkit/lkActor.h"
#include "lumenkit/plugins/console/ConsoleLook.h"
#include "lumenkit/plugins/console/LogView.h"
#include "lumenkit/render/nodes/lkShapeNode.h"
#include "lumenkit/render/nodes/lkTextNode.h"

namespace lumenkit {

/// The developer console: the numbered log, and a line for typing commands. While closed it only stores the lines.
class lkLog final : public lkActor, public ISingleton {
public:
    /// Goes to the debug output, and makes an entry once the console exists.
    static void addLine(std::string_view text, std::optional<std::uint32_t> color = {});
    /// Every line as it is shown.
    static std::string history();
    /// The numbering goes on.
    static void clearLog();

    /// Registers the commands that change the look.
    void setup();

    void open();
    void close();
    void toggleOpen() { _open ? close() : open(); }
    bool isOpen() const { return _open; }
    void gainFocus();
    bool isFocused() const;

    void refresh();
    void updateFormats();
    void flash();

    /// The line of the history that is at the top.
    int scrollV() const { return static_cast<int>(_view->top()); }
    void setScrollV(int line) { _view->scrollTo(std::max(line, 0)); }
    /// Puts that command into the input line.
    void setCommandHistoryIndex(int index);

    ConsoleLook look;

private:
    void onCreate() override;
    void onRelease() override { _connections.clear(); }
    void measureTabStops();
    void listenToHost();
    std::array<lkSceneNode*, 6> parts() const;

    void addEntry(std::string_view text, std::optional<std::uint32_t> color);
    void layOut(int topLine);
    void drawBackground(lkShapeNode& background, const Rect& area) const;
    double flashBrightness() const { return _flashBrightness; }
    void setFlashBrightness(double brightness);
    double flashInverseTint() const { return _flashInverseTint; }
    void setFlashInverseTint(double share);
    void paintFlash();

    void onKeyDown(host::KeyEvent& event);
    bool handleKey(unsigned pressed);
    bool isHeld(unsigned code) const { return _heldKeys.contains(code); }
    void enterCommand();

    Auto<lkFrame> _frame{"_frame"};
    Auto<lkShapeNode> _backgroundLog{"_backgroundLog"}, _backgroundPrompt{"_backgroundPrompt"},
        _backgroundInput{"_backgroundInput"};
    Auto<lkTextNode> _log{"_log"}, _prompt{"_prompt"}, _input{"_input"};

    LogView::Lines _outputHistory;
    std::optional<LogView> _view;
    int _lineNumber = 1;
    std::vector<std::string> _commandHistory;
    int _commandHistoryIndex = 0;
    std::set<unsigned> _heldKeys;
    bool _open = false;
    double _flashBrightness = 1;
    double _flashInverseTint = 0;
    std::vector<host::Connection> _connections;
};

} // namespace lumenkit
