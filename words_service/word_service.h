#pragma once

#include "words_service/page_fetch.h"

#include <chrono>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace zv {

class FetchPool;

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

// How much work the service takes on at once.
struct WorkLimits {
    // Pages fetched and read at the same time; each may take up to its parse budget of memory.
    std::size_t pagesAtOnce = 4;
    // Requests waiting for their turn (they hold no page yet); any more are answered 503 at once.
    std::size_t pagesWaiting = 64;
    // A connection that has not sent a whole request this long after it began to wait for one
    // is closed, however steadily its bytes trickle in.
    std::chrono::milliseconds requestTimeout{3'000};
};

constexpr const char* BUSY_ANSWER = "The word service is busy: try again in a moment.";
constexpr const char* LOOP_ANSWER = "The page address leads back to the word service.";

// The HTTP server of the service. Requests are read concurrently; their pages are fetched in
// turn by a bounded pool (`WorkLimits`), so one slow page holds up no other beyond its turn,
// and a crowd of requests is answered "busy" instead of piling up. A request that the service
// itself sent, through a page address leading back to it, is refused.
class WordServer {
  public:
    explicit WordServer(const FetchLimits& limits, const WorkLimits& work = {});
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
    std::unique_ptr<FetchPool> pool_; // outlives the server, whose requests wait on it
    std::unique_ptr<Server> server_;
    int port_ = 0;
};

} // namespace zv
