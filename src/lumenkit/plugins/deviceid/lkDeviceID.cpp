#include "lumenkit/plugins/deviceid/lkDeviceID.h"

#include "host/services/DeviceServices.h"
#include "lumenkit/plugins/HostServices.h"

namespace lumenkit {

bool lkDeviceID::setup() {
    makeGlobal("deviceID", *this);
    return true;
}

std::string lkDeviceID::advertiserID() const { return hostServices().deviceIds().advertiserId(); }

std::string lkDeviceID::vendorID() const { return hostServices().deviceIds().vendorId(); }

} // namespace lumenkit
