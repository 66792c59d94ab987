#include "words_service/word_service.h"

#include "engine/word_marks.h"
#include "words_service/connection_stream.h"
#include "words_service/fetch_pool.h"
#include "words_service/page_decoding.h"
#include "words_service/page_words.h"

#include <httplib.h>

#include <algorithm>
#include <future>

#include <sys/socket.h>
#include <unistd.h>

namespace zv {
namespace {

// Connections served at the same time; more wait for a free worker. Beyond the pages in work
// and waiting (WorkLimits), so that a crowd is answered "busy" instead of waiting here.
constexpr std::size_t WORKERS = 128;

// A worker waits this long for a connection's next request before taking another one.
constexpr std::chrono::seconds IDLE_TIMEOUT{1};

// "text/html; charset=utf-8" gives "text/html".
std::string mediaTypeOf(std::string_view contentType) {
    std::string type = lowerCase(contentType.substr(0, contentType.find(';')));
    type.erase(0, type.find_first_not_of(" \t"));
    type.erase(type.find_last_not_of(" \t") + 1);
    return type;
}

// The address as it may stand in the answer: "<", ">" and "&" would be read as markup.
std::string shownAddress(std::string address) {
    std::replace_if(
        address.begin(), address.end(), [](char c) { return c == '<' || c == '>' || c == '&'; },
        ' ');
    return address;
}

ServiceAnswer failure(int status, const std::string& address, const std::string& reason) {
    return {status, "Could not fetch " + shownAddress(address) + ": " + reason};
}

// The answer to a request, fetched when the pool has room for it.
ServiceAnswer answerInTurn(FetchPool& pool, const httplib::Request& request,
                           const FetchLimits& limits) {
    if (request.has_header(FETCHED_BY_HEADER))
        return {508, LOOP_ANSWER};
    std::promise<ServiceAnswer> answered;
    std::future<ServiceAnswer> answer = answered.get_future();
    const bool taken = pool.tryRun([&] {
        try {
            answered.set_value(answerPageWords(request.target, limits));
        } catch (...) { // such as running out of memory: this request fails, not the service
            answered.set_exception(std::current_exception());
        }
    });
    if (!taken)
        return {503, BUSY_ANSWER};
    return answer.get();
}

} // namespace

std::string pageAddressOfTarget(std::string_view target) {
    constexpr std::string_view key = "webURL=";
    const std::size_t query = target.find('?');
    if (query == std::string_view::npos)
        return {};
    std::size_t at = query + 1;
    while (target.compare(at, key.size(), key) != 0) {
        at = target.find('&', at);
        if (at == std::string_view::npos)
            return {};
        ++at;
    }
    std::string address(target.substr(at + key.size()));
    const std::size_t schemeEnd = address.find("://");
    if (!address.empty() &&
        (schemeEnd == std::string::npos || address.find_first_of("/?#") < schemeEnd))
        address.insert(0, "http://");
    return address;
}

ServiceAnswer answerPageWords(std::string_view target, const FetchLimits& limits) {
    const std::string address = pageAddressOfTarget(target);
    if (address.empty())
        return {400, "No page address was given."};
    const FetchedPage page = fetchPage(address, limits);
    if (!page.fetched)
        return failure(502, address, page.failure);
    if (page.status >= 400)
        return failure(502, address, "the server answered HTTP " + std::to_string(page.status));
    const std::string type = mediaTypeOf(page.contentType);
    if (type == "text/plain")
        return {200, textWords(decodePage(page.body, page.contentType))};
    if (type.empty() || type == "text/html" || type == "application/xhtml+xml") {
        std::optional<std::string> words = pageWords(decodePage(page.body, page.contentType));
        if (!words)
            return failure(502, address, "the page is too complex to read");
        return {200, std::move(*words)};
    }
    return failure(502, address, "the address is not a web page but " + shownAddress(type));
}

class WordServer::Server : public httplib::Server {
  public:
    explicit Server(std::chrono::milliseconds requestTimeout) : requestTimeout_(requestTimeout) {}

    // The library listens with a queue of 5 connections; many requests at once would see
    // theirs turned away, to be retried a second later.
    void widenListenQueue() { ::listen(svr_sock_, SOMAXCONN); }

  private:
    // The library's own loop over a connection's requests, but the library times each read
    // alone; here each request has its deadline in all (ConnectionStream).
    bool process_and_close_socket(socket_t socket) override {
        ConnectionStream connection(socket, std::chrono::seconds(write_timeout_sec_));
        const auto stopped = [this] { return svr_sock_ == INVALID_SOCKET; };
        for (std::size_t left = keep_alive_max_count_;
             left > 0 && connection.awaitRequest(requestTimeout_, IDLE_TIMEOUT, stopped); --left) {
            bool closed = false;
            if (!process_request(connection, left == 1, closed, nullptr) || closed)
                break;
        }
        ::shutdown(socket, SHUT_RDWR);
        ::close(socket);
        return true;
    }

    const std::chrono::milliseconds requestTimeout_;
};

WordServer::WordServer(const FetchLimits& limits, const WorkLimits& work)
    : pool_(std::make_unique<FetchPool>(work.pagesAtOnce, work.pagesWaiting)),
      server_(std::make_unique<Server>(work.requestTimeout)) {
    server_->new_task_queue = [] { return new httplib::ThreadPool(WORKERS); };
    FetchPool& pool = *pool_;
    const auto answer = [limits, &pool](const httplib::Request& request,
                                        httplib::Response& response) {
        const ServiceAnswer words = answerInTurn(pool, request, limits);
        response.status = words.status;
        response.set_content(words.body, "text/html; charset=utf-8");
    };
    server_->Get(PAGE_WORDS_PATH, answer);
    // The HTTP library turns away a target with a second "?" as a bad request, before any
    // route, with the request line read but not the headers. A page address with a query
    // brings one, so such a request is answered here, and its connection closed, since the
    // rest of the request was not read.
    const std::string pageWordsTarget = std::string(PAGE_WORDS_PATH) + "?";
    server_->set_error_handler(Server::HandlerWithResponse(
        [answer, pageWordsTarget](const httplib::Request& request, httplib::Response& response) {
            if (response.status != 400 || request.method != "GET" ||
                request.target.compare(0, pageWordsTarget.size(), pageWordsTarget) != 0)
                return Server::HandlerResponse::Unhandled;
            answer(request, response);
            response.set_header("Connection", "close");
            return Server::HandlerResponse::Handled;
        }));
}

WordServer::~WordServer() = default;

bool WordServer::bind(const std::string& address, int port) {
    port_ = port == 0 ? server_->bind_to_any_port(address) : port;
    const bool bound = port == 0 ? port_ > 0 : server_->bind_to_port(address, port);
    if (bound)
        server_->widenListenQueue();
    return bound;
}

void WordServer::run() {
    server_->listen_after_bind();
}

void WordServer::stop() {
    server_->stop();
}

} // namespace zv
