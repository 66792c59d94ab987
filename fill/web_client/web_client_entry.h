#pragma once

#include "fill/web_request.h"

// The one function the web client module exports, looked up by this name when it loads; it
// gives the module's getWithoutCache.
#define ZV_WEB_CLIENT_ENTRY "zvWebClientGet"
using GetWithoutCacheFunction = zv::WebAnswer (*)(const std::string& url,
                                                  const zv::WebTimeouts& timeouts,
                                                  std::size_t maxBytes);
using WebClientEntryFunction = GetWithoutCacheFunction (*)();
