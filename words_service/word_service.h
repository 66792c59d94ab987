#pragma once

#include "words_service/page_fetch.h"

#include <memory>
#include <string>
#include <string_view>

namespace zv {

// The one request the service answers: GET /getpagewords.php?webURL=ADDRESS.
constexpr const char* PAGE_WORDS_PATH = "/getpagewords.php";

// The page address of a request target: everything after "webURL=" as it came, since the
// program does not encode it (so the address may itself hold "&", "=" and "?"). An address
// without a scheme ("://" before its first "/", "?" or "#") gets "http://".
std::string pageAddressOfTarget(std::string_view target);

struct ServiceAnswer {
    int status = 200;
    std::string body; // text/html; charset=utf-8
};

// The words of the page at the target's address (status 200), or a one-line answer that says
// why there are none: 400 without an address, 502 when the page cannot be fetched or is no
// text.
ServiceAnswer answerPageWords(std::string_view target, const FetchLimits& limits);

// The HTTP server of the service. Requests are served concurrently, each on a worker of its
// own, so one slow page never holds up the others.
class WordServer {
  public:
    explicit WordServer(const FetchLimits& limits);
    ~WordServer();
    WordServer(const WordServer&) = delete;
    WordServer& operator=(const WordServer&) = delete;

    // Binds address:port; false when it cannot. Port 0 picks a free port.
    bool bind(const std::string& address, int port);
    int port() const { return port_; }
    // Serves until stop() is called.
    void run();
    void stop();

  private:
    class Server;
    std::unique_ptr<Server> server_;
    int port_ = 0;
};

} // namespace zv
