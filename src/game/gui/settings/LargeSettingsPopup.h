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
};

} // namespace game
