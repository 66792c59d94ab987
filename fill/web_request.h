#pragma once

#include <chrono>
#include <cstddef>
#include <optional>
#include <string>

namespace zv {

// How long the web page fill waits for the word-extraction service.
struct WebTimeouts {
    std::chrono::milliseconds connect{30'000};
    std::chrono::milliseconds total{60'000};
};

// The largest answer taken from the service: far above the words of any page, far below what
// would exhaust the program's memory when something else answers on the service's port.
constexpr std::size_t MAX_ANSWER_BYTES = 64 * 1024 * 1024;

// What one GET brought back.
struct WebAnswer {
    // The whole body of an answer with a 2xx status, exactly as received; nothing otherwise.
    std::optional<std::string> body;
    // Why there is no body after an answer of any other status: the first line of its body (the
    // word service's one-line reason), or its status when the body is empty. Empty when no
    // answer came at all (no connection, time-out, broken answer).
    std::string failure;
};

// One GET of `url`, asking every cache on the way to go to the server, through the system's
// proxy settings (never for this machine's own addresses). An answer larger than maxBytes is
// no answer.
WebAnswer getWithoutCache(const std::string& url, const WebTimeouts& timeouts,
                          std::size_t maxBytes = MAX_ANSWER_BYTES);

} // namespace zv
