#pragma once

#include <httplib.h>

#include <chrono>
#include <cstddef>
#include <functional>
#include <string>

namespace zv {

// One connection of the service as the HTTP library reads and writes it, where a request has a
// deadline in all: the time it may take to arrive, from the moment the connection waits for it
// to its last byte. A client that trickles its bytes (one now and then, each in time for the
// next read) would otherwise keep a worker for as long as it likes; past the deadline every
// read fails and the connection is closed.
class ConnectionStream : public httplib::Stream {
  public:
    ConnectionStream(int socket, std::chrono::milliseconds writeTimeout);

    // Waits for the start of the next request, which must then be whole within `allowed` of
    // this call. False when the connection closes, when nothing comes within `idle` (or the
    // deadline, whichever is sooner), or once `stopped` says so.
    bool awaitRequest(std::chrono::milliseconds allowed, std::chrono::milliseconds idle,
                      const std::function<bool()>& stopped);

    bool is_readable() const override;
    bool is_writable() const override;
    ssize_t read(char* bytes, std::size_t size) override;
    ssize_t write(const char* bytes, std::size_t size) override;
    void get_remote_ip_and_port(std::string& ip, int& port) const override;
    void get_local_ip_and_port(std::string& ip, int& port) const override;
    int socket() const override { return socket_; }

  private:
    using Clock = std::chrono::steady_clock;

    std::size_t buffered() const { return end_ - start_; }
    // Whether the socket is ready for `events` (or closed, or failed) before `until`.
    bool waitFor(short events, Clock::time_point until) const;

    int socket_;
    std::chrono::milliseconds writeTimeout_;
    Clock::time_point deadline_;
    char buffer_[4096];
    std::size_t start_ = 0;
    std::size_t end_ = 0;
};

} // namespace zv
