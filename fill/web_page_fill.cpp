#include "fill/web_page_fill.h"

#include "engine/text_command.h"
#include "fill/web_client.h"
#include "render/display_html.h"

namespace zv {

std::string encodeForRequestLine(std::string_view address) {
    static constexpr char hexDigits[] = "0123456789ABCDEF";
    std::string encoded;
    encoded.reserve(address.size());
    for (const char c : address) {
        const auto byte = static_cast<unsigned char>(c);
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
    const std::string url = wordServiceUrl(route.host, typedAddress);
    std::optional<std::string> answer;
    const auto request = [&] {
        if (route.companion)
            route.companion->startIfNeeded(route.host);
        answer = getWithoutCacheOnDemand(url, route.timeouts);
    };
    dialogs.showWaitMessage();
    if (waitWhile)
        waitWhile(request);
    else
        request();
    dialogs.hideWaitMessage();
    if (!answer) {
        dialogs.showMessage("Could not access web page:\nCheck URL or web connection.",
                            "Server Connect Error");
        return std::nullopt;
    }
    if (!displayHtml(area, *answer, SelectFirst::No)) {
        showUnshownResult(dialogs);
        return std::nullopt;
    }
    return answer;
}

} // namespace zv
