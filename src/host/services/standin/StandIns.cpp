/*
 * Gathers every service of the app into one object that owns them and hands out references. Most
 * of the services share the host and one `_errands` queue, through which they post events. The
 * owner must call `update` regularly, as that is what drives the queue and the services that need
 * a regular step.
 */
#include "host/services/standin/StandIns.h"

#include "host/display/text/TextLayout.h"
#include "host/runtime/Host.h"
#include "host/runtime/Workers.h"
#include "host/services/standin/CloudStandIn.h"
#include "host/services/standin/DeviceStandIns.h"
#include "host/services/standin/SocialStandIn.h"
#include "host/services/standin/StoreStandIns.h"

namespace host {
namespace {

class StandIns final : public Services {
public:
    explicit StandIns(Host& host) : _host(host) {
        // The menu lays out the +1 button's labels in its first frame.
        _fonts = host.workers().run([] { return WarmFonts(PlusOneStandIn::labelStyles, PlusOneStandIn::labelTexts); },
                                    [](const WarmFonts& fonts) { fonts.adopt(); });
    }

    CloudClient& cloud() override { return _cloud; }
    SocialNetwork& social() override { return _social; }
    Interstitials& interstitials() override { return _interstitials; }
    NetworkInfo& network() override { return _network; }
    Analytics& analytics() override { return _analytics; }
    RatingDialog& rating() override { return _rating; }
    DeviceIds& deviceIds() override { return _deviceIds; }
    LocalNotifications& notifications() override { return _notifications; }
    // Unlike the other services, each button is a new object that belongs to the caller.
    std::unique_ptr<PlusOneButton> makePlusOneButton() override { return std::make_unique<PlusOneStandIn>(_host); }

    void update() override {
        // Social, interstitials, analytics, rating and device ids get no step of their own here.
        _errands.update();
        _cloud.update();
        _network.update();
        _notifications.update();
    }

private:
    Host& _host;
    // Members are built in the order of declaration, so `_errands` must stay above the services
    // that take it, and `_social` above `_cloud`.
    Errands _errands;
    SocialStandIn _social{_host, _errands};
    CloudStandIn _cloud{_host, _errands, _social};
    InterstitialsStandIn _interstitials{_host, _errands};
    NetworkStandIn _network{_host};
    AnalyticsStandIn _analytics{_host, _errands};
    RatingStandIn _rating{_host, _errands};
    DeviceIdsStandIn _deviceIds{_host};
    NotificationsStandIn _notifications{_host};
    Connection _fonts;
};

} // namespace

std::unique_ptr<Services> makeStandIns(Host& host) { return std::make_unique<StandIns>(host); }

} // namespace host
