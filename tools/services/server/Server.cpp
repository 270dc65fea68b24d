/*
 * Builds the server from its parts, adds the routes, binds the port and then serves on a thread of
 * its own. Each request passes a check of its headers and then the screening of the Api before it
 * reaches a route. The constructor returns only once the server is running, and the destructor
 * stops it before the parts are torn down.
 */
#include "services/server/Server.h"

#include <csignal>
#include <thread>

#include <fmt/format.h>

#include "services/server/HttpServer.h"
#include "services/server/Routes.h"

namespace services {
namespace {

// Runs while the members are being initialised, because the folder must exist before the database
// file in it is opened.
std::filesystem::path prepared(const std::filesystem::path& dataDir) {
    std::filesystem::create_directories(dataDir / "files");
    return dataDir;
}

/// The size limit holds only for a plain body of a stated length.
httplib::Server::HandlerResponse refuseEncodedBodies(const httplib::Request& request, httplib::Response& response) {
    using enum httplib::Server::HandlerResponse;
    // Methods other than POST and PUT may leave the length out, since they usually have no body.
    const bool unmeasured =
        (request.method == "POST" || request.method == "PUT") && !request.has_header("Content-Length");
    if (!unmeasured && !request.has_header("Transfer-Encoding") && !request.has_header("Content-Encoding"))
        return Unhandled;
    response.status = 411;
    return Handled;
}

} // namespace

// The order of the members matters. The Api is built from the three before it, and the listener
// comes last so that it is destroyed first, which joins the thread while the HTTP server still
// exists.
struct Server::Parts {
    explicit Parts(const ServerOptions& given)
        : options(given), database(prepared(given.dataDir) / "services.db"), api(http, database, options) {}

    ServerOptions options;
    Database database;
    HttpServer http;
    Api api;
    std::jthread listener;
};

Server::Server(const ServerOptions& options) : _parts(std::make_unique<Parts>(options)) {
    // A client that hangs up must not end the process.
    std::signal(SIGPIPE, SIG_IGN);

    // All routes and handlers are in place before the listener starts, so no call meets a
    // half-built server.
    addLogRoutes(_parts->api);
    addSocialRoutes(_parts->api);
    addCloudRoutes(_parts->api);
    addReportRoutes(_parts->api, options.reportKey);
    addPageRoutes(_parts->api);

    HttpServer& http = _parts->http;
    http.set_mount_point("/files", options.dataDir / "files");
    http.set_payload_max_length(maxRequestBytes);
    // The HTTP server keeps a single handler of this kind, so both checks share it, and the Api
    // sees only what the first one let through.
    http.set_pre_routing_handler([&api = _parts->api](const httplib::Request& request, httplib::Response& response) {
        const auto verdict = refuseEncodedBodies(request, response);
        return verdict == httplib::Server::HandlerResponse::Handled ? verdict : api.screen(request, response);
    });
    http.set_tcp_nodelay(true);
    // The default would share a port with a server that is already there.
    http.set_socket_options([](socket_t socket) {
        // Lets a restarted server bind again while old connections on the port are still timing
        // out.
        const int on = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    });

    // A reference to the stored option, so `port()` and `url()` tell the port that was really
    // bound, even when 0 was asked for.
    int& port = _parts->options.port;
    if (port == 0) {
        port = http.bind_to_any_port(options.address);
    } else if (!http.bind_to_port(options.address, port)) {
        // The same value that `bind_to_any_port` gives on failure, so one test covers both. The
        // message below uses the caller's options, which still hold the port asked for.
        port = -1;
    }
    if (port < 0) throw std::runtime_error(fmt::format("cannot listen on {}:{}", options.address, options.port));
    http.queueManyConnections();

    _parts->listener = std::jthread([&http] { http.listen_after_bind(); });
    // Until then `stop` would do nothing.
    while (!http.is_running()) std::this_thread::yield();
}

// Must come before the members go: the listener's destructor waits for its thread, which ends only
// when serving stops.
Server::~Server() { _parts->http.stopServing(); }

int Server::port() const { return _parts->options.port; }

std::string Server::url() const { return fmt::format("http://{}:{}", _parts->options.address, port()); }

std::vector<host::Record> Server::log(const std::string& kind) const {
    // Lives until the returned rows have been built.
    const Database::Transaction transaction(_parts->database);
    return readLog(_parts->database, kind);
}

} // namespace services
