/*
 * Builds the word-service address for a typed page address and runs the web page fill. The request
 * starts the companion service when the route has one, then fetches; it runs inside the wait
 * callback. Its url, route and answer sit in one shared Exchange that the request lambda co-owns,
 * so a request that a cancelled wait leaves running still writes into live memory. Only an
 * answered request with a body reaches the area, whose undo copy is restored if the display fails.
 */
#include "fill/web_page_fill.h"

#include "engine/text_command.h"
#include "fill/web_client.h"
#include "render/display_html.h"

#include <memory>
#include <utility>

namespace zv {

// Works byte by byte, with uppercase hex: a space becomes "%20", and the two-byte UTF-8 "é"
// becomes "%C3%A9"; "%" itself and other printable ASCII stay as they are.
std::string encodeForRequestLine(std::string_view address) {
    static constexpr char hexDigits[] = "0123456789ABCDEF";
    std::string encoded;
    encoded.reserve(address.size());
    for (const char c : address) {
        const auto byte = static_cast<unsigned char>(c);
        // The cast makes bytes of 0x80 and above compare as 128 to 255 rather than as negative
        // chars.
        if (byte <= 0x20 || byte >= 0x7F) {
            encoded += '%';
            encoded += hexDigits[byte >> 4];
            encoded += hexDigits[byte & 0xF];
        } else {
            encoded += c;
        }
    }
    return encoded;
}

std::string pageAddressOf(std::string_view typed) {
    constexpr std::string_view scheme = "http://";
    if (typed.substr(0, scheme.size()) == scheme)
        typed.remove_prefix(scheme.size());
    return std::string(typed);
}

std::string wordServiceUrl(std::string_view host, std::string_view typed) {
    return "http://" + std::string(host) +
           "/getpagewords.php?webURL=" + encodeForRequestLine(pageAddressOf(typed));
}

std::optional<std::string> runWebPageFill(TextArea& area, Dialogs& dialogs,
                                          std::string_view typedAddress,
                                          const WordServiceRoute& route,
                                          const WaitWhile& waitWhile) {
    // Shared with the request, which a cancelled wait leaves running after this call returns.
    struct Exchange {
        std::string url;
        WordServiceRoute route;
        WebAnswer answer;
    };
    const auto exchange =
        std::make_shared<Exchange>(Exchange{wordServiceUrl(route.host, typedAddress), route, {}});
    const auto request = [exchange] {
        if (exchange->route.companion)
            exchange->route.companion->startIfNeeded(exchange->route.host);
        exchange->answer = getWithoutCacheOnDemand(exchange->url, exchange->route.timeouts);
    };
    dialogs.showWaitMessage();
    // With no callback the request runs inline, and the comma expression makes the outcome true.
    const bool answered = waitWhile ? waitWhile(request) : (request(), true);
    dialogs.hideWaitMessage();
    // A cancelled wait returns before reading the answer, which the still-running request may yet
    // be writing.
    if (!answered)
        return std::nullopt;
    std::optional<std::string>& body = exchange->answer.body;
    if (!body) {
        const std::string& reason = exchange->answer.failure;
        dialogs.showMessage(WEB_FILL_FAILURE_TEXT + (reason.empty() ? NO_ANSWER_REASON : reason),
                            WEB_FILL_FAILURE_CAPTION);
        return std::nullopt;
    }
    // The current content becomes the undo copy before the display, and the earlier copy is kept
    // so that a failed display can restore it.
    std::string earlierUndo = std::exchange(area.undoCopy(), area.rtf());
    if (!displayHtml(area, *body, SelectFirst::No)) {
        area.undoCopy() = std::move(earlierUndo);
        showUnshownResult(dialogs);
        return std::nullopt;
    }
    // Moving out of the exchange is possible here because the request has ended.
    return std::move(body);
}

} // namespace zv
