// zivureduv-cli webfill, run as a user runs it.
#include "support/web_fixtures.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <sys/wait.h>

namespace {

// The exit code is -1 when the program did not exit normally.
struct CliRun {
    int status;
    std::string output; // standard output
    std::string error;  // standard error
};

// Reads in 4096-byte chunks until fread returns zero, so a read error ends the text just as end of
// file does.
std::string readAll(FILE* file) {
    std::string text;
    char buffer[4096];
    for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, file)) > 0;)
        text.append(buffer, got);
    return text;
}

CliRun runCli(const std::string& arguments) {
    FILE* error = std::tmpfile();
    // Standard error goes to an unnamed temporary file through its /dev/fd path, so it can be read
    // after the run while standard output comes through the pipe; arguments reach the shell
    // unquoted.
    const std::string command = std::string(ZV_CLI) + " webfill " + arguments + " 2>/dev/fd/" +
                                std::to_string(fileno(error));
    FILE* pipe = popen(command.c_str(), "r");
    // Standard output is read to its end before pclose, which then waits for the program to
    // finish.
    CliRun run{-1, readAll(pipe), {}};
    const int status = pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    // Returns to the start of the temporary file to read what the program wrote there.
    std::rewind(error);
    run.error = readAll(error);
    std::fclose(error);
    return run;
}

// Entities come out decoded, the characters read as markup become spaces, and a backslash and
// braces pass through unchanged.
TEST(CliWebfill, PrintsThePageWordsAsTheAreaShowsThem) {
    const std::string page = FixtureSite::instance().host() + "/entities.html";
    const CliRun shown = runCli("--host " + testWordServiceHost() + " http://" + page);
    EXPECT_EQ(shown.status, 0);
    EXPECT_EQ(shown.output, "Entities AT T caf\u00E9 1 2 0 a b \u201Cquoted\u201D x y "
                            "back\\slash {brace}");
    // With --raw and no scheme on the address, the output must equal the first run's.
    const CliRun raw = runCli("--raw --host " + testWordServiceHost() + " " + page);
    EXPECT_EQ(raw.status, 0);
    EXPECT_EQ(raw.output, shown.output);
}

TEST(CliWebfill, AFailedExchangePrintsTheMessage) {
    // Nothing listens on the port, so the exchange itself fails and the generic connection message
    // is printed with exit status 1.
    const CliRun run = runCli("--host 127.0.0.1:" + std::to_string(freePort()) + " example.com");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.output, "");
    EXPECT_EQ(run.error, "Could not access web page:\nCheck URL or web connection.\n");
}

// The service answers every failure with a status other than 2xx and its reason.
TEST(CliWebfill, APageTheServiceCannotGivePrintsItsReasonAndNothingElse) {
    const std::string site = FixtureSite::instance().host();
    const std::string deadHost = "127.0.0.1:" + std::to_string(freePort());
    // Each address comes with the exact reason the service gives; the last one is two quotes that
    // the shell turns into a single empty argument.
    const struct {
        std::string address;
        std::string reason;
    } cases[] = {
        {site + "/missing",
         "Could not fetch http://" + site + "/missing: the server answered HTTP 404"},
        {site + "/picture.png", "Could not fetch http://" + site +
                                    "/picture.png: the address is not a web page but image/png"},
        {"file:///etc/hostname",
         "Could not fetch file:///etc/hostname: only http and https addresses are fetched"},
        {deadHost + "/",
         "Could not fetch http://" + deadHost + "/: the host refused the connection"},
        {"''", "No page address was given."},
    };
    // Every case expects exit status 1, empty standard output and the reason after the shared
    // first line on standard error.
    for (const auto& c : cases) {
        const CliRun run = runCli("--host " + testWordServiceHost() + " " + c.address);
        EXPECT_EQ(run.status, 1) << c.address;
        EXPECT_EQ(run.output, "") << c.address;
        EXPECT_EQ(run.error, "Could not access web page:\n" + c.reason + "\n") << c.address;
    }
}

// No address and two addresses both end with status 64, the value sysexits.h names EX_USAGE.
TEST(CliWebfill, NeedsAnAddress) {
    EXPECT_EQ(runCli("").status, 64);
    EXPECT_EQ(runCli("a b").status, 64);
}

} // namespace
