#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>

#include <httplib.h>

namespace services {

/// Serves each connection on a thread of its own, and gives it a deadline for its whole request, so that clients that
/// send slowly or not at all keep nobody else waiting and cannot hold a thread for long.
class HttpServer final : public httplib::Server {
public:
    using Clock = std::chrono::steady_clock;

    /// For the request line, the headers and the body together.
    static constexpr Clock::duration requestTime = std::chrono::seconds(10);
    /// Beyond this many open connections a new one is closed at once.
    static constexpr int maxConnections = 1000;

    HttpServer();

    /// Lets the system queue many connections while the listener hands them out; the library asks for only a few.
    /// Call it once bound.
    void queueManyConnections();
    /// Ends the connections that are still waiting for their request, and stops listening.
    void stopServing();

private:
    bool process_and_close_socket(socket_t socket) override;

    std::atomic<bool> _stopping = false;
    std::atomic<int> _connections = 0;
};

/// Runs each task on a new thread, and waits for all of them on shutdown.
class ThreadPerTask final : public httplib::TaskQueue {
public:
    void enqueue(std::function<void()> task) override;
    void shutdown() override;

private:
    std::mutex _mutex;
    std::condition_variable _ended;
    int _running = 0;
};

} // namespace services
