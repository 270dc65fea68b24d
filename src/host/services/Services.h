#pragma once

#include <memory>

namespace host {

class Analytics;
class CloudClient;
class DeviceIds;
class Interstitials;
class LocalNotifications;
class NetworkInfo;
class PlusOneButton;
class RatingDialog;
class SocialNetwork;

/// The outside services. One whose address in the build settings is empty is offline: it sends nothing, and its calls
/// fail as they would without a network.
class Services {
public:
    virtual ~Services() = default;

    virtual CloudClient& cloud() = 0;
    virtual SocialNetwork& social() = 0;
    virtual Interstitials& interstitials() = 0;
    virtual NetworkInfo& network() = 0;
    virtual Analytics& analytics() = 0;
    virtual RatingDialog& rating() = 0;
    virtual DeviceIds& deviceIds() = 0;
    virtual LocalNotifications& notifications() = 0;
    /// The button is on the stage for as long as the object lives.
    virtual std::unique_ptr<PlusOneButton> makePlusOneButton() = 0;

    /// The host calls this before each frame, and now and then in the background.
    virtual void update() = 0;
};

} // namespace host
