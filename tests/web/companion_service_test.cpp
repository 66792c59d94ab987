// The program starts its companion word service itself, and the service ends with it.
#include "web_fill_helpers.h"

#include "fill/web_companion_service.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

using std::chrono::milliseconds;

// The port is free only at the moment of the call.
std::string freeHost() {
    return "127.0.0.1:" + std::to_string(freePort());
}

// Whether the host stops listening within 3 s.
bool stopsListening(const std::string& host) {
    // Each probe on loopback returns soon whether or not something listens, so the 300 pauses of
    // 10 ms make up about 3 s.
    for (int tries = 0; tries < 300; ++tries) {
        if (!zv::isListening(host, milliseconds(100)))
            return true;
        std::this_thread::sleep_for(milliseconds(10));
    }
    return false;
}

TEST(CompanionService, StartsWhenNothingListensOnItsHostAndEndsWithItsOwner) {
    const std::string host = freeHost();
    {
        zv::CompanionService companion(host, wordServiceExecutable());
        companion.startIfNeeded(freeHost()); // another host: nothing to start
        EXPECT_FALSE(zv::isListening(host, milliseconds(100)));

        zv::MemoryTextArea area;
        RecordingDialogs dialogs;
        zv::WordServiceRoute route;
        route.host = host;
        route.companion = &companion;
        // The fill through the companion's host is what starts the service; before it, nothing
        // listened there.
        zv::runWebPageFill(area, dialogs, FixtureSite::instance().host() + "/words/7.html", route);
        EXPECT_EQ(zv::plainTextOf(area), "Page 7 words of page 7");
        EXPECT_TRUE(zv::isListening(host, milliseconds(100)));
        companion.startIfNeeded(host); // already listening: nothing more to start
    }
    // Leaving the block destroys the companion, and the service it started must stop with it.
    EXPECT_TRUE(stopsListening(host));
}

TEST(CompanionService, EndsWithTheProgramHoweverItEnds) {
    const std::string host = freeHost();
    // The child plays the owning program; the parent waits for it and then checks the port.
    const pid_t program = fork();
    ASSERT_GE(program, 0);
    if (program == 0) {
        zv::CompanionService companion(host, wordServiceExecutable());
        companion.startIfNeeded(host);
        // The exit status carries whether the service came up, since a failed expectation in the
        // child would not reach the parent's results.
        _exit(zv::isListening(host, milliseconds(500)) ? 0 : 1); // no destructor runs
    }
    int status = -1;
    waitpid(program, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    // Passes only if the service stops even though its owner ended without running destructors.
    EXPECT_TRUE(stopsListening(host));
}

TEST(CompanionService, WithoutAServiceToStartTheRequestFailsWithTheMessage) {
    const std::string host = freeHost();
    // The executable path does not exist, so starting fails and the fill reports the same connect
    // error as an unreachable host.
    zv::CompanionService companion(host, "/nowhere/zivureduv-words");
    zv::MemoryTextArea area;
    RecordingDialogs dialogs;
    zv::WordServiceRoute route;
    route.host = host;
    route.companion = &companion;
    EXPECT_EQ(zv::runWebPageFill(area, dialogs, "example.com", route), std::nullopt);
    // The message is the last event, after the wait has closed.
    EXPECT_EQ(dialogs.events.back(), "message");
    EXPECT_EQ(dialogs.messages.back(),
              (zv::test::ShownMessage{"Could not access web page:\nCheck URL or web connection.",
                                      "Server Connect Error"}));
}

} // namespace
