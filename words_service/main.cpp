// zivureduv-words: the companion service of Zivureduv. Answers
// GET /getpagewords.php?webURL=ADDRESS with the words of the page at ADDRESS.
#include "manual/man_page.h"
#include "manual/program_arguments.h"
#include "manual/program_sections.h"
#include "words_service/address_rules.h"
#include "words_service/word_service.h"

#include <curl/curl.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <thread>
#include <unistd.h>

namespace {

constexpr const char* USAGE =
    "usage: zivureduv-words [--port N] [--bind ADDRESS] [--connect-timeout MS] [--timeout MS]\n"
    "                       [--allow-internal-addresses] [--until-stdin-closes]\n"
    "Answers GET /getpagewords.php?webURL=ADDRESS with the words of the page at ADDRESS.\n"
    "  --port N              port to listen on (default 8054)\n"
    "  --bind ADDRESS        address to listen on (default 127.0.0.1)\n"
    "  --connect-timeout MS  time allowed to reach a page's server (default 10000)\n"
    "  --timeout MS          time allowed to fetch a whole page (default 20000)\n"
    "  --allow-internal-addresses\n"
    "                        fetch pages of this machine and of private networks also when\n"
    "                        listening beyond loopback (on loopback they are always fetched)\n"
    "  --until-stdin-closes  end when standard input closes (the program that starts the\n"
    "                        service holds the other end)\n"
    "  --help                show this help\n"
    "  --man                 print this program's manual page\n";

struct Settings {
    std::string address = "127.0.0.1";
    int port = 8054;
    zv::FetchLimits limits;
    bool untilStdinCloses = false;
    bool internalAddressesAllowed = false;
};

long long numberArgument(const char* text, long long low, long long high) {
    const std::optional<long long> number = zv::wholeNumber(text, low, high);
    if (!number) {
        std::fprintf(stderr, "zivureduv-words: %s is not a whole number from %lld to %lld\n%s",
                     text, low, high, USAGE);
        std::exit(zv::EXIT_USAGE);
    }
    return *number;
}

// The manual page, its options those of the help.
void printManPage() {
    zv::ManPage page{
        "zivureduv-words", "the companion word service of Zivureduv", {"[OPTIONS]"}, {}};
    page.sections.push_back(
        {"DESCRIPTION",
         "Answers GET /getpagewords.php?webURL=ADDRESS with the words of the visible text of the "
         "web page at ADDRESS (http and https only), for the web page fill of zivureduv and "
         "zivureduv-cli webfill. The desktop program starts the service by itself when nothing "
         "answers at its default host, 127.0.0.1 port 8054, and the service then ends with the "
         "program; there is no need to start it by hand.",
         {}});
    page.sections.push_back({"OPTIONS", "", zv::optionEntriesOfHelp(USAGE)});
    page.sections.push_back({"EXIT STATUS",
                             "0 when the service ends normally, 1 when it cannot listen at the "
                             "address and port, " +
                                 std::to_string(zv::EXIT_USAGE) + " for a wrong command line.",
                             {}});
    page.sections.push_back(zv::seeAlsoSection(page.program));
    std::fputs(zv::manPageSource(page).c_str(), stdout);
}

Settings settingsOf(int argc, char** argv) {
    Settings settings;
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        if (option == "--help") {
            std::fputs(USAGE, stdout);
            std::exit(0);
        }
        if (option == "--man") {
            printManPage();
            std::exit(0);
        }
        if (option == "--until-stdin-closes") {
            settings.untilStdinCloses = true;
            continue;
        }
        if (option == "--allow-internal-addresses") {
            settings.internalAddressesAllowed = true;
            continue;
        }
        if (i + 1 >= argc) {
            std::fprintf(stderr, "zivureduv-words: unknown option or missing value: %s\n%s",
                         option.c_str(), USAGE);
            std::exit(zv::EXIT_USAGE);
        }
        const char* value = argv[++i];
        if (option == "--port")
            settings.port = int(numberArgument(value, 0, 65535));
        else if (option == "--bind")
            settings.address = value;
        else if (option == "--connect-timeout")
            settings.limits.connectTimeout =
                std::chrono::milliseconds(numberArgument(value, 1, 600000));
        else if (option == "--timeout")
            settings.limits.totalTimeout =
                std::chrono::milliseconds(numberArgument(value, 1, 600000));
        else {
            std::fprintf(stderr, "zivureduv-words: unknown option %s\n%s", option.c_str(), USAGE);
            std::exit(zv::EXIT_USAGE);
        }
    }
    // Listening beyond loopback, the service must not become a way into the networks behind it.
    settings.limits.internalAddressesAllowed =
        zv::internalAddressesAllowed(settings.address, settings.internalAddressesAllowed);
    return settings;
}

// Ends the process once standard input reaches its end: the program that started the service
// has ended, however it ended. Nothing of the service needs to be kept.
void endWithStandardInput() {
    std::thread([] {
        char buffer[256];
        while (read(STDIN_FILENO, buffer, sizeof buffer) > 0) {
        }
        std::_Exit(0);
    }).detach();
}

} // namespace

int main(int argc, char** argv) {
    const Settings settings = settingsOf(argc, argv);
    std::signal(SIGPIPE, SIG_IGN);
    curl_global_init(CURL_GLOBAL_DEFAULT);
    zv::WordServer server(settings.limits);
    if (!server.bind(settings.address, settings.port)) {
        std::fprintf(stderr, "zivureduv-words: cannot listen on %s port %d\n",
                     settings.address.c_str(), settings.port);
        return 1;
    }
    if (settings.untilStdinCloses)
        endWithStandardInput();
    server.run();
    curl_global_cleanup();
    return 0;
}
