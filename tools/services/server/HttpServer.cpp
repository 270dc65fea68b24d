#include "services/server/HttpServer.h"

#include <algorithm>
#include <array>
#include <memory>
#include <system_error>
#include <thread>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace services {
namespace {

using Clock = HttpServer::Clock;
using namespace std::chrono_literals;

/// How long a reply may take to leave, and how long a closing connection may send what it had left.
constexpr Clock::duration replyTime = 5s;
constexpr Clock::duration lingerTime = 1s;
/// So that a stop is noticed by connections that are waiting.
constexpr Clock::duration pollSlice = 100ms;

void describeAddress(const sockaddr_storage& address, std::string& ip, int& port) {
    std::array<char, INET6_ADDRSTRLEN> text{};
    if (address.ss_family == AF_INET) {
        const auto& v4 = reinterpret_cast<const sockaddr_in&>(address);
        inet_ntop(AF_INET, &v4.sin_addr, text.data(), text.size());
        port = ntohs(v4.sin_port);
    } else if (address.ss_family == AF_INET6) {
        const auto& v6 = reinterpret_cast<const sockaddr_in6&>(address);
        inet_ntop(AF_INET6, &v6.sin6_addr, text.data(), text.size());
        port = ntohs(v6.sin6_port);
    }
    ip = text.data();
}

/// One connection, read until its request's deadline and written within a time of its own.
class DeadlineStream final : public httplib::Stream {
public:
    DeadlineStream(socket_t socket, Clock::time_point deadline, const std::atomic<bool>& stopping)
        : _socket(socket), _deadline(deadline), _stopping(stopping) {}

    bool is_readable() const override { return _start < _end || wait(POLLIN, _deadline); }
    bool is_writable() const override { return wait(POLLOUT, Clock::now() + replyTime); }

    ssize_t read(char* bytes, size_t size) override {
        if (_start == _end) {
            if (!wait(POLLIN, _deadline)) return -1;
            const ssize_t received = ::recv(_socket, _buffer.data(), _buffer.size(), 0);
            if (received <= 0) return received;
            _start = 0;
            _end = static_cast<std::size_t>(received);
        }
        const std::size_t taken = std::min(size, _end - _start);
        std::copy_n(_buffer.data() + _start, taken, bytes);
        _start += taken;
        return static_cast<ssize_t>(taken);
    }

    ssize_t write(const char* bytes, size_t size) override {
        if (!is_writable()) return -1;
        return ::send(_socket, bytes, size, MSG_NOSIGNAL);
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override {
        sockaddr_storage address{};
        socklen_t length = sizeof address;
        if (::getpeername(_socket, reinterpret_cast<sockaddr*>(&address), &length) == 0) {
            describeAddress(address, ip, port);
        }
    }

    void get_local_ip_and_port(std::string& ip, int& port) const override {
        sockaddr_storage address{};
        socklen_t length = sizeof address;
        if (::getsockname(_socket, reinterpret_cast<sockaddr*>(&address), &length) == 0) {
            describeAddress(address, ip, port);
        }
    }

    socket_t socket() const override { return _socket; }

    /// Whether the socket is ready before the time is up, or the server stops.
    bool wait(short events, Clock::time_point until) const {
        pollfd watched{.fd = _socket, .events = events, .revents = 0};
        while (!_stopping) {
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(until - Clock::now());
            if (left <= 0ms) return false;
            const int ready = ::poll(&watched, 1, static_cast<int>(std::min<Clock::duration>(left, pollSlice) / 1ms));
            if (ready > 0) return true;
            if (ready < 0 && errno != EINTR) return false;
        }
        return false;
    }

private:
    socket_t _socket;
    Clock::time_point _deadline;
    const std::atomic<bool>& _stopping;
    std::array<char, 4096> _buffer{};
    std::size_t _start = 0;
    std::size_t _end = 0;
};

/// Reads what the client still sends before closing, so that an answer given before its body was read reaches it
/// rather than being cut off by a reset.
void closeGently(DeadlineStream& stream) {
    ::shutdown(stream.socket(), SHUT_WR);
    const auto until = Clock::now() + lingerTime;
    std::array<char, 4096> discarded{};
    while (stream.wait(POLLIN, until) && ::recv(stream.socket(), discarded.data(), discarded.size(), 0) > 0) {
    }
    ::close(stream.socket());
}

} // namespace

HttpServer::HttpServer() {
    new_task_queue = [] { return std::make_unique<ThreadPerTask>().release(); };
}

void HttpServer::queueManyConnections() { ::listen(svr_sock_, SOMAXCONN); }

void HttpServer::stopServing() {
    _stopping = true;
    stop();
}

bool HttpServer::process_and_close_socket(socket_t socket) {
    const int open = ++_connections;
    DeadlineStream stream(socket, Clock::now() + requestTime, _stopping);
    bool served = false;
    if (open <= maxConnections) {
        bool closed = false;
        served = process_request(stream, true, closed, [&](httplib::Request& request) {
            stream.get_remote_ip_and_port(request.remote_addr, request.remote_port);
        });
    }
    closeGently(stream);
    --_connections;
    return served;
}

void ThreadPerTask::enqueue(std::function<void()> task) {
    {
        const std::lock_guard lock(_mutex);
        ++_running;
    }
    // Shared, so that it is still there to run if no thread could take it.
    auto run = [this, shared = std::make_shared<std::function<void()>>(std::move(task))] {
        (*shared)();
        *shared = nullptr;
        const std::lock_guard lock(_mutex);
        --_running;
        _ended.notify_all();
    };
    try {
        std::thread(run).detach();
    } catch (const std::system_error&) {
        // Out of threads: this connection waits its turn on the listener's.
        run();
    }
}

void ThreadPerTask::shutdown() {
    std::unique_lock lock(_mutex);
    _ended.wait(lock, [this] { return _running == 0; });
}

} // namespace services
