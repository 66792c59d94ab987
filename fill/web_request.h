#pragma once

#include <chrono>
#include <optional>
#include <string>

namespace zv {

// How long the web page fill waits for the word-extraction service.
struct WebTimeouts {
    std::chrono::milliseconds connect{30'000};
    std::chrono::milliseconds total{60'000};
};

// One GET of `url`, asking every cache on the way to go to the server, through the system's
// proxy settings (never for this machine's own addresses). Gives the whole body exactly as
// received, whatever the HTTP status, or nothing when the exchange fails (no connection,
// time-out, broken answer).
std::optional<std::string> getWithoutCache(const std::string& url, const WebTimeouts& timeouts);

} // namespace zv
