#include "words_service/connection_stream.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>

namespace zv {
namespace {

// How often a connection that waits for its next request looks whether the server stops.
constexpr std::chrono::milliseconds STOP_CHECK{50};

using AddressOf = int (*)(int, sockaddr*, socklen_t*);

void numericAddress(int socket, AddressOf addressOf, std::string& ip, int& port) {
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    char host[NI_MAXHOST] = "";
    char service[NI_MAXSERV] = "";
    if (addressOf(socket, reinterpret_cast<sockaddr*>(&address), &length) != 0 ||
        getnameinfo(reinterpret_cast<sockaddr*>(&address), length, host, sizeof host, service,
                    sizeof service, NI_NUMERICHOST | NI_NUMERICSERV) != 0)
        return;
    ip = host;
    port = std::atoi(service);
}

} // namespace

ConnectionStream::ConnectionStream(int socket, std::chrono::milliseconds writeTimeout)
    : socket_(socket), writeTimeout_(writeTimeout), deadline_(Clock::now()) {}

bool ConnectionStream::awaitRequest(std::chrono::milliseconds allowed,
                                    std::chrono::milliseconds idle,
                                    const std::function<bool()>& stopped) {
    deadline_ = Clock::now() + allowed;
    const Clock::time_point idleEnd = std::min(deadline_, Clock::now() + idle);
    while (!stopped()) {
        if (buffered() > 0 || waitFor(POLLIN, std::min(idleEnd, Clock::now() + STOP_CHECK)))
            return true;
        if (Clock::now() >= idleEnd)
            return false;
    }
    return false;
}

bool ConnectionStream::waitFor(short events, Clock::time_point until) const {
    for (;;) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now());
        pollfd watched{socket_, events, 0};
        const int ready = poll(&watched, 1, int(std::max<long long>(left.count(), 0)));
        if (ready > 0)
            return true;
        if (ready == 0 || errno != EINTR)
            return false;
    }
}

bool ConnectionStream::is_readable() const {
    if (buffered() > 0)
        return true;
    // Bytes that come late are not read, however steadily they come.
    return Clock::now() < deadline_ && waitFor(POLLIN, deadline_);
}

bool ConnectionStream::is_writable() const {
    return waitFor(POLLOUT, Clock::now() + writeTimeout_);
}

ssize_t ConnectionStream::read(char* bytes, std::size_t size) {
    if (buffered() == 0) {
        if (!is_readable())
            return -1;
        const ssize_t got = recv(socket_, buffer_, sizeof buffer_, 0);
        if (got <= 0)
            return got;
        start_ = 0;
        end_ = std::size_t(got);
    }
    const std::size_t taken = std::min(size, buffered());
    std::memcpy(bytes, buffer_ + start_, taken);
    start_ += taken;
    return ssize_t(taken);
}

ssize_t ConnectionStream::write(const char* bytes, std::size_t size) {
    if (!is_writable())
        return -1;
    return send(socket_, bytes, size, MSG_NOSIGNAL);
}

void ConnectionStream::get_remote_ip_and_port(std::string& ip, int& port) const {
    numericAddress(socket_, getpeername, ip, port);
}

void ConnectionStream::get_local_ip_and_port(std::string& ip, int& port) const {
    numericAddress(socket_, getsockname, ip, port);
}

} // namespace zv
