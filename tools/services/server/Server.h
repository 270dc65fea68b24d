#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host/runtime/Value.h"

namespace services {

struct Answer {
    int status = 200;
    std::string body;
    std::string contentType = "application/json";
};

struct ServerOptions {
    std::string address = "127.0.0.1";
    /// 0 takes any free port.
    int port = 0;
    std::filesystem::path dataDir;
    /// The application key that the event-report service accepts.
    std::string reportKey;
    /// What the logs may take together; beyond it the oldest entries go.
    std::size_t keptLogBytes = std::size_t{32} << 20;
    /// Sees each call to a service first, on one of the server's threads, and may stall it or answer in its place.
    std::function<std::optional<Answer>(const std::string& method, const std::string& path)> intercept;
};

/// The stand-in for every online service. It answers on its own threads for as long as it lives.
class Server {
public:
    /// Throws when it cannot open its database or its port.
    explicit Server(const ServerOptions& options);
    ~Server();

    int port() const;
    std::string url() const;

    /// What a log received and still keeps, oldest first, each {name, data}. The logs are "event", "error", "warning",
    /// "analytics", "appEvent" and "report".
    std::vector<host::Record> log(const std::string& kind) const;

private:
    struct Parts;
    std::unique_ptr<Parts> _parts;
};

} // namespace services
