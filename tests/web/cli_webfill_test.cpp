// zivureduv-cli webfill, run as a user runs it.
#include "web_fixtures.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <sys/wait.h>

namespace {

struct CliRun {
    int status;
    std::string output; // standard output and standard error
};

CliRun runCli(const std::string& arguments) {
    const std::string command = std::string(ZV_CLI) + " webfill " + arguments + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    CliRun run{-1, {}};
    char buffer[4096];
    for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        run.output.append(buffer, got);
    const int status = pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

TEST(CliWebfill, PrintsThePageWordsAsTheAreaShowsThem) {
    const std::string page = FixtureSite::instance().host() + "/entities.html";
    const CliRun shown = runCli("--host " + testWordServiceHost() + " http://" + page);
    EXPECT_EQ(shown.status, 0);
    EXPECT_EQ(shown.output, "Entities AT T caf\u00E9 1 2 0 a b \u201Cquoted\u201D x y "
                            "back\\slash {brace}");
    const CliRun raw = runCli("--raw --host " + testWordServiceHost() + " " + page);
    EXPECT_EQ(raw.status, 0);
    EXPECT_EQ(raw.output, shown.output);
}

TEST(CliWebfill, AFailedExchangePrintsTheMessage) {
    const CliRun run = runCli("--host 127.0.0.1:" + std::to_string(freePort()) + " example.com");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.output, "Could not access web page:\nCheck URL or web connection.\n");
}

TEST(CliWebfill, NeedsAnAddress) {
    EXPECT_EQ(runCli("").status, 64);
    EXPECT_EQ(runCli("a b").status, 64);
}

} // namespace
