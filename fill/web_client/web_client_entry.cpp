/*
 * Exports the web client module's single C entry point, which returns its getWithoutCache.
 */
#include "fill/web_client/web_client_entry.h"

extern "C" __attribute__((visibility("default"))) GetWithoutCacheFunction zvWebClientGet() {
    return &zv::getWithoutCache;
}
