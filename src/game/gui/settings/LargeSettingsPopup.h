#pragma once

#include "game/gui/settings/SettingsPopup.h"

namespace game {

/// The map's settings, which also lead to support and the privacy policy.
class LargeSettingsPopup final : public SettingsPopup {
public:
    static void declare(Type<LargeSettingsPopup>& type);

private:
    void onCreate() override;
    void layoutSheet() override;
    Sheet sheet() const override;
    void addButtons() override;

    PopupButton addTextButton(std::string_view text, std::string_view action);
    void contactButtonClicked();
    void privacyClicked();
    void showSupportData();

    PopupButton _contact, _privacy;
};

} // namespace game
