#include "words_service/page_fetch.h"

#include "words_service/address_rules.h"

#include <curl/curl.h>

#include <memory>

#include <sys/socket.h>

namespace zv {
namespace {

struct Download {
    std::string* body;
    std::size_t maxBytes;
    bool internalAddressesAllowed;
    bool tooLarge = false;
    bool refusedAddress = false;
};

// Every connection libcurl makes goes through here, with the address it resolved to.
curl_socket_t openAllowedSocket(void* download, curlsocktype, curl_sockaddr* address) {
    auto& into = *static_cast<Download*>(download);
    if (!into.internalAddressesAllowed && isInternalAddress(address->addr)) {
        into.refusedAddress = true;
        return CURL_SOCKET_BAD;
    }
    return ::socket(address->family, address->socktype, address->protocol);
}

std::size_t receive(char* data, std::size_t size, std::size_t count, void* download) {
    auto& into = *static_cast<Download*>(download);
    const std::size_t bytes = size * count;
    if (into.body->size() + bytes > into.maxBytes) {
        into.tooLarge = true;
        return CURL_WRITEFUNC_ERROR;
    }
    into.body->append(data, bytes);
    return bytes;
}

std::string megabytes(std::size_t bytes) {
    return std::to_string(bytes / (1024 * 1024)) + " MB";
}

std::string reasonOf(CURLcode code, const Download& download, const FetchLimits& limits) {
    if (download.tooLarge || code == CURLE_FILESIZE_EXCEEDED)
        return "the page is larger than " + megabytes(limits.maxBytes);
    if (download.refusedAddress)
        return "the address is on this machine or a private network";
    switch (code) {
    case CURLE_UNSUPPORTED_PROTOCOL:
        return "only http and https addresses are fetched";
    case CURLE_URL_MALFORMAT:
        return "the address is not valid";
    case CURLE_COULDNT_RESOLVE_HOST:
        return "the host was not found";
    case CURLE_COULDNT_CONNECT:
        return "the host refused the connection";
    case CURLE_OPERATION_TIMEDOUT:
        return "the page took too long to answer";
    case CURLE_TOO_MANY_REDIRECTS:
        return "the page redirects more than " + std::to_string(limits.maxRedirects) + " times";
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CONNECT_ERROR:
        return "the secure connection failed";
    default:
        return curl_easy_strerror(code);
    }
}

} // namespace

FetchedPage fetchPage(const std::string& url, const FetchLimits& limits) {
    FetchedPage page;
    const std::unique_ptr<CURL, void (*)(CURL*)> curl(curl_easy_init(), &curl_easy_cleanup);
    if (!curl) {
        page.failure = "the service is out of memory";
        return page;
    }
    Download download{&page.body, limits.maxBytes, limits.internalAddressesAllowed};
    const std::unique_ptr<curl_slist, void (*)(curl_slist*)> headers(
        curl_slist_append(nullptr, (std::string(FETCHED_BY_HEADER) + ": fetch").c_str()),
        &curl_slist_free_all);
    curl_easy_setopt(curl.get(), CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl.get(), CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl.get(), CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl.get(), CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl.get(), CURLOPT_MAXREDIRS, limits.maxRedirects);
    curl_easy_setopt(curl.get(), CURLOPT_CONNECTTIMEOUT_MS, long(limits.connectTimeout.count()));
    curl_easy_setopt(curl.get(), CURLOPT_TIMEOUT_MS, long(limits.totalTimeout.count()));
    curl_easy_setopt(curl.get(), CURLOPT_MAXFILESIZE_LARGE, curl_off_t(limits.maxBytes));
    // gzip and deflate are what every server offers.
    curl_easy_setopt(curl.get(), CURLOPT_ACCEPT_ENCODING, "gzip, deflate");
    curl_easy_setopt(curl.get(), CURLOPT_USERAGENT, "zivureduv-words/5.4");
    curl_easy_setopt(curl.get(), CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl.get(), CURLOPT_WRITEFUNCTION, &receive);
    curl_easy_setopt(curl.get(), CURLOPT_WRITEDATA, &download);
    curl_easy_setopt(curl.get(), CURLOPT_HTTPHEADER, headers.get());
    curl_easy_setopt(curl.get(), CURLOPT_OPENSOCKETFUNCTION, &openAllowedSocket);
    curl_easy_setopt(curl.get(), CURLOPT_OPENSOCKETDATA, &download);

    const CURLcode code = curl_easy_perform(curl.get());
    curl_easy_getinfo(curl.get(), CURLINFO_RESPONSE_CODE, &page.status);
    if (code != CURLE_OK) {
        page.body.clear();
        page.failure = reasonOf(code, download, limits);
        return page;
    }
    const char* contentType = nullptr;
    curl_easy_getinfo(curl.get(), CURLINFO_CONTENT_TYPE, &contentType);
    page.contentType = contentType ? contentType : "";
    page.fetched = true;
    return page;
}

} // namespace zv
