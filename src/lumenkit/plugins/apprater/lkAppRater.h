#pragma once

#include "host/services/DeviceServices.h"
#include "lumenkit/core/lkApp.h"

namespace lumenkit {

namespace msg {
/// Title, message, and the labels for rate, decline and later. What is empty keeps the dialog's own text.
inline constexpr Message<std::string_view, std::string_view, std::string_view, std::string_view, std::string_view>
    rateApplication{"rateApplication"};
inline constexpr Message<> appRaterRated{"appRaterRated"};
inline constexpr Message<> appRaterLater{"appRaterLater"};
inline constexpr Message<> appRaterDeclined{"appRaterDeclined"};
inline constexpr Message<> appRaterCanceled{"appRaterCanceled"};
} // namespace msg

/// The store's rating dialog, shown only when the app asks for it.
class lkAppRater final : public lkObject, public IPlugin {
public:
    static void declare(Type<lkAppRater>& type);

    bool setup(const std::string& platform, const std::string& appID);

    const std::string& PLATFORM() const { return _platform; }
    const std::string& APP_ID() const { return _appID; }

private:
    void onRelease() override;
    void rateApplication(std::string_view title, std::string_view message, std::string_view rate,
                         std::string_view decline, std::string_view later);
    void onEvent(host::RatingDialog::Event event) const;

    std::string _platform;
    std::string _appID;
    host::Connection _events;
};

} // namespace lumenkit
