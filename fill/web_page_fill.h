#pragma once

#include "engine/dialogs.h"
#include "fill/web_companion_service.h"
#include "fill/web_request.h"
#include "render/text_area.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace zv {

// The page address as typed, less one leading "http://" (the label beside the box shows it).
std::string pageAddressOf(std::string_view typed);

// The address with every character that cannot stand in a request line (space, control
// characters, bytes outside ASCII) percent-encoded; everything else goes as typed.
std::string encodeForRequestLine(std::string_view address);

// "http://" + host + "/getpagewords.php?webURL=" + the page address, which goes unencoded but
// for the characters that cannot stand in a request line.
std::string wordServiceUrl(std::string_view host, std::string_view typed);

// Runs blocking work and waits for it; true when it ended. The desktop program keeps its
// windows painting meanwhile and lets the person give up waiting: it then gives false at once,
// and the work runs on to its end unwatched, so the work owns everything it touches.
using WaitWhile = std::function<bool(const std::function<void()>& work)>;

// The first line of the message of a failed web page fill; the second says why.
constexpr const char* WEB_FILL_FAILURE_TEXT = "Could not access web page:\n";
constexpr const char* WEB_FILL_FAILURE_CAPTION = "Server Connect Error";
// The second line when no answer came at all.
constexpr const char* NO_ANSWER_REASON = "Check URL or web connection.";

// Where the web page fill asks for a page's words.
struct WordServiceRoute {
    std::string host = DEFAULT_WORD_SERVICE_HOST;
    WebTimeouts timeouts;
    // Started first when the host is its own and nothing listens there; may be null.
    CompanionService* companion = nullptr;
};

// The web page fill: asks the word-extraction service for the words of the page at the typed
// address and shows its answer in the area in place of the whole content, which becomes the
// undo copy. The wait message shows while the request runs, inside `waitWhile` (inline when
// empty). When no answer comes, or one with a status other than 2xx, WEB_FILL_FAILURE_TEXT and
// the reason (the service's own, else NO_ANSWER_REASON) with WEB_FILL_FAILURE_CAPTION; a
// cancelled wait shows nothing. Either way the area and its undo copy stay as they were. Gives
// the answer's body, or nothing.
std::optional<std::string> runWebPageFill(TextArea& area, Dialogs& dialogs,
                                          std::string_view typedAddress,
                                          const WordServiceRoute& route,
                                          const WaitWhile& waitWhile = {});

} // namespace zv
