/*
 * Fetches one URL with libcurl and sorts the outcome into a body or a failure reason. The write
 * callback collects the body into an Answer, refusing any chunk that would pass the byte limit,
 * which aborts the transfer. No-cache headers, loopback proxy exceptions and both time-outs are
 * set on each request's own easy handle, and the status code is then used to decide between a body
 * and a reason.
 */
#include "fill/web_request.h"

#include <curl/curl.h>

#include <cstdlib>
#include <memory>
#include <mutex>
#include <utility>

namespace zv {
namespace {

struct Answer {
    std::string body;
    std::size_t maxBytes;
};

// Refusing a chunk that would pass the limit makes the transfer fail.
std::size_t append(char* data, std::size_t size, std::size_t count, void* answer) {
    auto& into = *static_cast<Answer*>(answer);
    const std::size_t bytes = size * count;
    // Comparing with the room left rather than summing avoids overflow; the body never passes
    // maxBytes, so the subtraction cannot wrap. With maxBytes 100 and 90 bytes held, a 20-byte
    // chunk is refused.
    if (bytes > into.maxBytes - into.body.size())
        return CURL_WRITEFUNC_ERROR;
    into.body.append(data, bytes);
    return bytes;
}

// A proxy cannot reach this machine's own addresses, so they never go through one; the
// user's own exceptions still hold.
std::string proxyExceptions() {
    // Only the first non-empty variable is added, the lower-case one checked first.
    std::string exceptions = "localhost,127.0.0.1,::1";
    for (const char* name : {"no_proxy", "NO_PROXY"})
        if (const char* listed = std::getenv(name); listed && *listed)
            return exceptions + "," + listed;
    return exceptions;
}

} // namespace

WebAnswer getWithoutCache(const std::string& url, const WebTimeouts& timeouts,
                          std::size_t maxBytes) {
    static std::once_flag curlReady;
    // call_once runs the global init exactly once, even when requests start on several threads.
    std::call_once(curlReady, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });

    const std::unique_ptr<CURL, void (*)(CURL*)> curl(curl_easy_init(), &curl_easy_cleanup);
    if (!curl)
        return {};
    const std::unique_ptr<curl_slist, void (*)(curl_slist*)> headers(
        curl_slist_append(curl_slist_append(nullptr, "Cache-Control: no-cache"),
                          "Pragma: no-cache"),
        &curl_slist_free_all);
    const std::string noProxy = proxyExceptions();
    Answer answer{{}, maxBytes};
    curl_easy_setopt(curl.get(), CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl.get(), CURLOPT_HTTPHEADER, headers.get());
    curl_easy_setopt(curl.get(), CURLOPT_NOPROXY, noProxy.c_str());
    curl_easy_setopt(curl.get(), CURLOPT_CONNECTTIMEOUT_MS, long(timeouts.connect.count()));
    curl_easy_setopt(curl.get(), CURLOPT_TIMEOUT_MS, long(timeouts.total.count()));
    // Stops libcurl from using signals for its time-outs, as threaded programs need.
    curl_easy_setopt(curl.get(), CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl.get(), CURLOPT_WRITEFUNCTION, &append);
    curl_easy_setopt(curl.get(), CURLOPT_WRITEDATA, &answer);
    // Any failed transfer, a refused oversized chunk and a time-out among them, gives an empty
    // failure: no answer at all.
    if (curl_easy_perform(curl.get()) != CURLE_OK)
        return {};
    long status = 0;
    curl_easy_getinfo(curl.get(), CURLINFO_RESPONSE_CODE, &status);
    if (status >= 200 && status < 300)
        return {std::move(answer.body), {}};
    // A body "Bad URL\r\nmore" gives "Bad URL"; a body that begins with a line break gives the
    // status text instead.
    std::string reason = answer.body.substr(0, answer.body.find_first_of("\r\n"));
    if (reason.empty())
        reason = "The server answered HTTP " + std::to_string(status) + ".";
    return {std::nullopt, std::move(reason)};
}

} // namespace zv
