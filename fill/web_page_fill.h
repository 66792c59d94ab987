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

// Runs blocking work to its end. The desktop program keeps its windows painting meanwhile.
using WaitWhile = std::function<void(const std::function<void()>& work)>;

// Where the web page fill asks for a page's words.
struct WordServiceRoute {
    std::string host = DEFAULT_WORD_SERVICE_HOST;
    WebTimeouts timeouts;
    // Started first when the host is its own and nothing listens there; may be null.
    CompanionService* companion = nullptr;
};

// The web page fill: asks the word-extraction service for the words of the page at the typed
// address and shows its answer, whatever its status, in the area in place of the whole
// content; no undo copy is saved. The wait message shows while the request runs, inside
// `waitWhile` (inline when empty). When the exchange fails, "Could not access web page:" with
// caption "Server Connect Error" and the area stays as it was. Gives the answer's body, or
// nothing after a failure.
std::optional<std::string> runWebPageFill(TextArea& area, Dialogs& dialogs,
                                          std::string_view typedAddress,
                                          const WordServiceRoute& route,
                                          const WaitWhile& waitWhile = {});

} // namespace zv
