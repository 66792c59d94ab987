#include "words_service/word_service.h"

#include "words_service/page_decoding.h"
#include "words_service/page_words.h"

#include <httplib.h>

#include <algorithm>

namespace zv {
namespace {

// Workers that answer at the same time; more requests wait for a free one.
constexpr std::size_t WORKERS = 64;

std::string lowerAscii(std::string_view text) {
    std::string lower(text);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
    return lower;
}

// "text/html; charset=utf-8" gives "text/html".
std::string mediaTypeOf(std::string_view contentType) {
    std::string type = lowerAscii(contentType.substr(0, contentType.find(';')));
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
    if (address.empty() || schemeEnd == std::string::npos ||
        address.find_first_of("/?#") < schemeEnd)
        address.insert(0, "http://");
    return address;
}

ServiceAnswer answerPageWords(std::string_view target, const FetchLimits& limits) {
    const std::string address = pageAddressOfTarget(target);
    if (address == "http://")
        return {400, "No page address was given."};
    const FetchedPage page = fetchPage(address, limits);
    if (!page.fetched)
        return failure(502, address, page.failure);
    if (page.status >= 400)
        return failure(502, address, "the server answered HTTP " + std::to_string(page.status));
    const std::string type = mediaTypeOf(page.contentType);
    if (type == "text/plain")
        return {200, textWords(decodePage(page.body, page.contentType))};
    if (type.empty() || type == "text/html" || type == "application/xhtml+xml")
        return {200, pageWords(decodePage(page.body, page.contentType))};
    return failure(502, address, "the address is not a web page but " + shownAddress(type));
}

class WordServer::Server : public httplib::Server {};

WordServer::WordServer(const FetchLimits& limits) : server_(std::make_unique<Server>()) {
    server_->new_task_queue = [] { return new httplib::ThreadPool(WORKERS); };
    // A worker waits this long for a connection's next request before taking another one.
    server_->set_keep_alive_timeout(1);
    server_->Get(PAGE_WORDS_PATH,
                 [limits](const httplib::Request& request, httplib::Response& response) {
                     const ServiceAnswer answer = answerPageWords(request.target, limits);
                     response.status = answer.status;
                     response.set_content(answer.body, "text/html; charset=utf-8");
                 });
}

WordServer::~WordServer() = default;

bool WordServer::bind(const std::string& address, int port) {
    port_ = port == 0 ? server_->bind_to_any_port(address) : port;
    return port == 0 ? port_ > 0 : server_->bind_to_port(address, port);
}

void WordServer::run() {
    server_->listen_after_bind();
}

void WordServer::stop() {
    server_->stop();
}

} // namespace zv
