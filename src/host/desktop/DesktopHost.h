#pragma once

#include "host/desktop/DesktopShell.h"
#include "host/desktop/WindowInput.h"
#include "host/runtime/Host.h"

struct SDL_WindowEvent;

namespace host {

/// The host of a computer: a window, the real clock and the sound device, if there is one.
class DesktopHost final : public Host {
public:
    /// Throws when there is no display or no usable GL; the message is one line for the player.
    explicit DesktopHost(const Launch& launch);

    /// Runs the app until it quits or its window is closed.
    void run();
    /// Waits for the next frame, or in the background for an event, and runs what is due.
    void step();

    void setKeepAwake(bool keepAwake) override;
    Connection notify(const std::string& text, std::function<void()> selected) override;
    bool hasRouteTo(const std::string& url) const override;

private:
    DesktopHost(const Launch& launch, const std::shared_ptr<Window>& window);
    static Setup setUp(const Launch& launch, const std::shared_ptr<Window>& window);

    bool showUrl(const std::string& url) override;
    void waitForFrame();
    void handle(const SDL_Event& event);
    void handleWindowEvent(const SDL_WindowEvent& event);
    void fitWindow();

    Window& _window;
    WindowInput _input;
    DesktopShell _shell;
    double _nextFrameMs = 0;
    bool _needsRepaint = false;
};

} // namespace host
