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
};

struct FetchedPage {
    bool fetched = false;
    std::string body;        // the page's bytes as the server sent them (unpacked)
    std::string contentType; // the Content-Type header of the last answer
    long status = 0;         // the HTTP status of the last answer
    std::string failure;     // why nothing was fetched, to finish "Could not fetch ADDRESS: "
};

// GETs an http or https address, following redirects to http and https addresses only.
// Any other scheme, at the start or after a redirect, is refused.
FetchedPage fetchPage(const std::string& url, const FetchLimits& limits);

} // namespace zv
