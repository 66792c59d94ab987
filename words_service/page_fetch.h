#pragma once

#include <chrono>
#include <cstddef>
#include <string>

namespace zv {

// What the service allows itself when it fetches a page.
struct FetchLimits {
    std::chrono::milliseconds connectTimeout{10'000};
    std::chrono::milliseconds totalTimeout{20'000};
    long maxRedirects = 5;
    std::size_t maxBytes = 5 * 1024 * 1024;
    // Off, every address of this machine and of private networks is refused, checked on the
    // address each connection goes to (so also after a redirect, whatever the host name).
    bool internalAddressesAllowed = true;
};

// The header every fetch of the service carries: a request that holds it came from the
// service itself, through a page address that leads back to it.
constexpr const char* FETCHED_BY_HEADER = "X-Zivureduv-Words";

struct FetchedPage {
    bool fetched = false;
    std::string body;        // the page's bytes as the server sent them (unpacked)
    std::string contentType; // the Content-Type header of the last answer
    long status = 0;         // the HTTP status of the last answer
    std::string failure;     // why nothing was fetched, to finish "Could not fetch ADDRESS: "
};

// GETs an http or https address, following redirects to http and https addresses only.
// Any other scheme, at the start or after a redirect, is refused; so are internal addresses
// when the limits do not allow them.
FetchedPage fetchPage(const std::string& url, const FetchLimits& limits);

} // namespace zv
