#pragma once

#include <chrono>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace zv {

// How long the web page fill waits for the word-extraction service.
struct WebTimeouts {
    std::chrono::milliseconds connect{30'000};
    std::chrono::milliseconds total{60'000};
};

// The largest answer taken from the service: far above the words of any page, far below what
// would exhaust the program's memory when something else answers on the service's port.
constexpr std::size_t MAX_ANSWER_BYTES = 64 * 1024 * 1024;

// The address with every character that cannot stand in a request line (space, control
// characters, bytes outside ASCII) percent-encoded; everything else goes as typed.
std::string encodeForRequestLine(std::string_view address);

// One GET of `url`, asking every cache on the way to go to the server, through the system's
// proxy settings (never for this machine's own addresses). Gives the whole body exactly as
// received, whatever the HTTP status, or nothing when the exchange fails (no connection,
// time-out, broken answer, an answer larger than maxBytes).
std::optional<std::string> getWithoutCache(const std::string& url, const WebTimeouts& timeouts,
                                           std::size_t maxBytes = MAX_ANSWER_BYTES);

} // namespace zv
