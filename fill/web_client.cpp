#include "fill/web_client.h"

#include "fill/web_client/web_client_entry.h"

#include <dlfcn.h>

#include <filesystem>
#include <system_error>

namespace zv {
namespace {

// An installed program has the module in PREFIX/lib/zivureduv; one of the build tree, or a
// test, the one this build made.
std::string webClientModule() {
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    const std::filesystem::path installed =
        program.parent_path() / "../lib/zivureduv" / ZV_WEB_CLIENT_FILE_NAME;
    return !error && std::filesystem::exists(installed, error) ? installed.string()
                                                               : ZV_WEB_CLIENT_LIBRARY;
}

GetWithoutCacheFunction loadWebClient() {
    // Kept loaded for the life of the process.
    void* const module = dlopen(webClientModule().c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!module)
        return nullptr;
    const auto entry = reinterpret_cast<WebClientEntryFunction>(dlsym(module, ZV_WEB_CLIENT_ENTRY));
    return entry ? entry() : nullptr;
}

} // namespace

WebAnswer getWithoutCacheOnDemand(const std::string& url, const WebTimeouts& timeouts,
                                  std::size_t maxBytes) {
    static const GetWithoutCacheFunction get = loadWebClient();
    if (!get)
        return {};
    return get(url, timeouts, maxBytes);
}

} // namespace zv
