#pragma once

#include "lumenkit/plugins/nv/NVWebService.h"

namespace lumenkit {

/// Turns every analytics event into a report, keeps the reports on the device, and posts them once play has been quiet
/// for two minutes.
class Snaglet final : public NVWebService {
public:
    static void declare(Type<Snaglet>& type);
    /// Goes with every report, unless empty.
    static std::string& BUILD_TAG();

    /// The address defaults to the setting "reportUrl"; with none at all, nothing is sent.
    void setup(const std::string& applicationKey, const std::string& address = {},
               const std::string& storeName = {}) override;

private:
    void onCreate() override;
    void onError() override { _reporting = false; }
    void onLoaderIOError(const std::string& error) override;

    void logComplexEvent(std::string_view id, Record& data);
    void addCommonFields(Record& data);
    void deactivateApp();
    void describeDevice();

    std::string sendNow();
    void _sendReports();
    void beginCycle();
    void sendReports_onStart();
    void postReports_onStart();
    void onPosted(const host::Response& response);
    void endCycle(std::string_view outcome);

    void append(std::string_view from, std::string_view to);
    void putBackUnsent();
    void keepNewest(std::string_view queue);
    void logQueueCounts();

    Stored<bool> _ready{*this, "ready"};
    std::string _userSessionID;
    double _createdAtMs = 0;
    int _timeZone = 0;
    bool _reporting = false;
    bool _sessionRenewed = false;
};

} // namespace lumenkit
