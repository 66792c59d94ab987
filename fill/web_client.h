#pragma once

#include "fill/web_request.h"

#include <string>

namespace zv {

// getWithoutCache of the web client module, which is loaded on the first call. The module
// holds the HTTP client with libcurl and the many libraries it needs, so no other command pays
// for loading them when the program starts. A module that cannot be loaded counts as a failed
// exchange: no answer at all.
WebAnswer getWithoutCacheOnDemand(const std::string& url, const WebTimeouts& timeouts,
                                  std::size_t maxBytes = MAX_ANSWER_BYTES);

} // namespace zv
