#pragma once

#include <chrono>
#include <mutex>
#include <string>
#include <vector>

#include <sys/types.h>

namespace zv {

// Where the word-extraction service listens unless the settings name another host.
constexpr const char* DEFAULT_WORD_SERVICE_HOST = "127.0.0.1:8054";

// The companion word service `zivureduv-words` installed beside the running program, else the
// one of this build.
std::string companionExecutable();

// Whether something accepts connections on host "ADDRESS:PORT" (a numeric IPv4 address).
bool isListening(const std::string& host, std::chrono::milliseconds timeout);

// The word-extraction service this program starts for itself when nothing answers on the
// companion's host, so a user never starts anything by hand. The service ends with the
// object, and also with the program however it ends: its standard input is a pipe whose other
// end only this process holds.
class CompanionService {
  public:
    explicit CompanionService(std::string host = DEFAULT_WORD_SERVICE_HOST,
                              std::string executable = companionExecutable(),
                              std::vector<std::string> extraArguments = {});
    ~CompanionService();
    CompanionService(const CompanionService&) = delete;
    CompanionService& operator=(const CompanionService&) = delete;

    const std::string& host() const { return host_; }

    // When `host` is the companion's and nothing listens there, starts the service and waits
    // until it listens, at most 3 s. Safe to call from any thread.
    void startIfNeeded(const std::string& host);

  private:
    void start();
    void stop();

    const std::string host_;
    const std::string executable_;
    const std::vector<std::string> extraArguments_;
    std::mutex mutex_;
    pid_t process_ = -1;
    int standardInput_ = -1; // the write end of the service's standard input
};

} // namespace zv
