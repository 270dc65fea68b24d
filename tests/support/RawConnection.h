#pragma once

#include <chrono>
#include <stdexcept>
#include <string>
#include <string_view>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace support {

/// A loopback connection that sends exactly what it is given, however slowly or badly.
class RawConnection {
public:
    explicit RawConnection(int port) : _socket(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
        sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port)), .sin_addr = {}};
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // A broken test ends rather than hangs.
        const timeval limit{.tv_sec = 30, .tv_usec = 0};
        ::setsockopt(_socket, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
        if (_socket < 0 || ::connect(_socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
            throw std::runtime_error("cannot connect");
        }
    }
    RawConnection(const RawConnection&) = delete;
    RawConnection& operator=(const RawConnection&) = delete;
    ~RawConnection() { ::close(_socket); }

    /// False once the server has closed the connection.
    bool send(std::string_view bytes) const {
        return ::send(_socket, bytes.data(), bytes.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(bytes.size());
    }

    /// Whether the server has neither answered nor closed yet.
    bool waiting() const {
        char byte = 0;
        return ::recv(_socket, &byte, 1, MSG_PEEK | MSG_DONTWAIT) < 0 && (errno == EAGAIN || errno == EWOULDBLOCK);
    }

    /// All that the server sends until it closes.
    std::string reply() const {
        std::string all;
        char chunk[4096];
        ssize_t received = 0;
        while ((received = ::recv(_socket, chunk, sizeof chunk, 0)) > 0) all.append(chunk, received);
        return all;
    }

    /// The status of the reply.
    int status() const {
        const std::string all = reply();
        return all.starts_with("HTTP/1.1 ") ? std::stoi(all.substr(9, 3)) : 0;
    }

private:
    int _socket;
};

} // namespace support
