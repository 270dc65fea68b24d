#pragma once

#include "game/gui/Popup.h"

namespace game {

/// Starts a sign-in, and shows its progress and outcome. Closing it shouts "loginDismissed".
class FacebookConnectionPopup final : public Popup {
public:
    static void declare(Type<FacebookConnectionPopup>& type);

private:
    void onCreate() override;
    void layoutSheet() override;
    void close() override;

    void progress_onUpdate();
    void facebookConnectStatus(std::string_view status);

    Link<lkGpuTextNode> _title;
    Link<lkGpuTextNode> _description;
    Link<lkGpuSpriteNode> _spinner;
};

/// The state for an owner of a connect button: "connected" or "not_connected".
std::string_view connectionState();

} // namespace game
