#pragma once

#include <set>

#include "host/services/DeviceServices.h"
#include "lumenkit/core/lkApp.h"
#include "lumenkit/plugins/chartboost/Messages.h"

namespace lumenkit {

/// Interstitial ads. It keeps one cached for each place that was asked for, and never makes the player wait for one.
class lkChartBoostPlugin final : public lkObject, public IPlugin {
public:
    static void declare(Type<lkChartBoostPlugin>& type);

    bool setup(const std::string& appID, const std::string& appSignature);

private:
    void onRelease() override { _events.disconnect(); }

    void cacheAd(std::string_view place);
    void showAd(std::string_view place);
    void cacheAll();
    void onEvent(host::Interstitials::Event event, const std::string& place);

    std::set<std::string> _locations;
    host::Connection _events;
};

} // namespace lumenkit
