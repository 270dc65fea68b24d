#pragma once

#include "lumenkit/core/lkApp.h"

namespace game {

/// The document class: the app as the host starts it.
class bmehd_android final : public lumenkit::lkAndroidApp {
public:
    lumenkit::Class userClass() const override;

private:
    void onSetup() override;
    void onLaunch() override;
};

/// Starts the game on the current host, which must outlive it.
std::unique_ptr<lumenkit::lkApp> launch();

} // namespace game
