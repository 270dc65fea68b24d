#pragma once

#include <string>
#include <thread>

#include <httplib.h>

namespace support {

/// Serves on a free loopback port for as long as it lives.
struct Listening {
    explicit Listening(httplib::Server& server)
        : server(server),
          place("127.0.0.1:" + std::to_string(server.bind_to_any_port("127.0.0.1"))),
          thread([&server] { server.listen_after_bind(); }) {
        while (!server.is_running()) std::this_thread::yield();
    }
    ~Listening() { server.stop(); }

    httplib::Server& server;
    std::string place;
    std::jthread thread;
};

} // namespace support
