#pragma once

#include <functional>
#include <string>

#include "host/runtime/Signal.h"
#include "host/runtime/Value.h"

namespace host {

class Errands;
class Host;
class Loader;

inline constexpr int statusUnauthorized = 401;
inline constexpr int statusForbidden = 403;
inline constexpr int statusConflict = 409;

/// Speaks JSON to the service whose address is in one build setting. Without an address every call fails unsent.
class ServiceLink {
public:
    struct Call {
        std::string method = "GET";
        std::string path;
        Value body;
        std::string token;
    };

    struct Reply {
        /// A good status, and a JSON object with it.
        bool ok = false;
        /// 0 when no answer came, or one that claimed success and made no sense.
        int status = 0;
        Value json;
        std::string error;

        static Reply senseless() { return {.error = "The service's answer makes no sense."}; }
    };

    ServiceLink(Host& host, Errands& errands, std::string_view setting);

    const std::string& url() const { return _url; }
    bool online() const { return !_url.empty(); }

    Connection call(const Call& call, std::function<void(const Reply&)> done);
    /// Adds an entry to one of the service's logs. One that does not arrive is not sent again.
    void log(const std::string& path, const std::string& name, const Record& data);

private:
    Loader& _loader;
    Errands& _errands;
    std::string _url;
};

} // namespace host
