// What the word service refuses to do for a client: reach internal addresses when it listens
// beyond loopback, fetch through itself, take on more pages than it can hold, or keep a
// connection that sends no request.
#include "support/web_fixtures.h"

#include "words_service/address_rules.h"
#include "words_service/fetch_pool.h"
#include "words_service/word_service.h"

#include <httplib.h>

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <future>
#include <thread>

namespace {

// The service, in this test program, on a free loopback port.
class ServiceUnderTest {
  public:
    ServiceUnderTest(const zv::FetchLimits& limits, const zv::WorkLimits& work)
        : server_(limits, work) {
        server_.bind("127.0.0.1", 0);
        thread_ = std::thread([this] { server_.run(); });
    }
    ~ServiceUnderTest() {
        server_.stop();
        thread_.join();
    }
    std::string host() const { return "127.0.0.1:" + std::to_string(server_.port()); }
    httplib::Result ask(const std::string& address) const {
        httplib::Client client("http://" + host());
        return client.Get("/getpagewords.php?webURL=" + address);
    }

  private:
    zv::WordServer server_;
    std::thread thread_;
};

zv::FetchLimits internalRefused() {
    zv::FetchLimits limits;
    limits.internalAddressesAllowed = false;
    return limits;
}

bool isInternal(const char* address) {
    sockaddr_storage storage{};
    auto* ipv4 = reinterpret_cast<sockaddr_in*>(&storage);
    auto* ipv6 = reinterpret_cast<sockaddr_in6*>(&storage);
    if (inet_pton(AF_INET, address, &ipv4->sin_addr) == 1)
        ipv4->sin_family = AF_INET;
    else if (inet_pton(AF_INET6, address, &ipv6->sin6_addr) == 1)
        ipv6->sin6_family = AF_INET6;
    else
        ADD_FAILURE() << "not an address: " << address;
    return zv::isInternalAddress(reinterpret_cast<const sockaddr&>(storage));
}

TEST(WordServiceAddresses, InternalRangesAreKnownAsSuch) {
    const struct {
        const char* address;
        bool internal;
    } cases[] = {
        {"127.0.0.1", true},
        {"127.255.0.9", true},
        {"10.1.2.3", true},
        {"172.16.0.1", true},
        {"172.31.255.255", true},
        {"172.32.0.1", false},
        {"192.168.0.10", true},
        {"169.254.169.254", true},
        {"100.64.0.1", true},
        {"0.0.0.0", true},
        {"224.0.0.251", true},
        {"255.255.255.255", true},
        {"93.184.216.34", false},
        {"8.8.8.8", false},
        {"::1", true},
        {"::", true},
        {"fe80::1", true},
        {"fd12:3456::1", true},
        {"ff02::1", true},
        {"::ffff:127.0.0.1", true},
        {"::ffff:10.0.0.1", true},
        {"::ffff:93.184.216.34", false},
        {"2606:2800:220:1::", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(isInternal(c.address), c.internal) << c.address;
}

TEST(WordServiceAddresses, OnlyALoopbackListenerOrTheOptionAllowsThem) {
    const struct {
        const char* listen;
        bool option;
        bool allowed;
    } cases[] = {
        {"127.0.0.1", false, true},    {"127.0.0.2", false, true}, {"::1", false, true},
        {"localhost", false, true},    {"0.0.0.0", false, false},  {"::", false, false},
        {"192.168.1.5", false, false}, {"0.0.0.0", true, true},    {"203.0.113.7", true, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(zv::internalAddressesAllowed(c.listen, c.option), c.allowed)
            << c.listen << (c.option ? " with the option" : "");
}

// However the address is spelled, what it connects to decides.
TEST(WordServiceAddresses, InternalPagesAreRefusedWhenNotAllowed) {
    const ServiceUnderTest refusing(internalRefused(), {});
    const std::string port = FixtureSite::instance().host().substr(10);
    for (const char* host :
         {"127.0.0.1", "localhost", "2130706433", "0x7f000001", "127.1", "[::1]", "0.0.0.0"}) {
        const std::string address = std::string("http://") + host + ":" + port + "/plain.html";
        const auto answer = refusing.ask(address);
        ASSERT_TRUE(answer) << host;
        EXPECT_EQ(answer->status, 502) << host;
        EXPECT_EQ(answer->body, "Could not fetch " + address +
                                    ": the address is on this machine or a private network")
            << host;
    }

    const ServiceUnderTest allowing({}, {});
    const auto allowed = allowing.ask(FixtureSite::instance().host() + "/plain.html");
    ASSERT_TRUE(allowed);
    EXPECT_EQ(allowed->status, 200);
}

TEST(WordServiceAddresses, APageAddressLeadingBackToTheServiceIsRefused) {
    const ServiceUnderTest service({}, {});
    const std::string throughItself = service.host() +
                                      "/getpagewords.php?webURL=" + FixtureSite::instance().host() +
                                      "/plain.html";
    const auto answer = service.ask(throughItself);
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->status, 502);
    EXPECT_EQ(answer->body,
              "Could not fetch http://" + throughItself + ": the server answered HTTP 508");
}

TEST(FetchPool, TakesAsManyJobsAsItsWorkersAndLineHoldAndRunsThemAll) {
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    std::promise<void> firstStarted;
    std::atomic<int> done{0};
    {
        zv::FetchPool pool(1, 1);
        EXPECT_TRUE(pool.tryRun([&] {
            firstStarted.set_value();
            released.wait();
            ++done;
        }));
        firstStarted.get_future().wait();
        EXPECT_TRUE(pool.tryRun([&] { ++done; }));  // waits in line
        EXPECT_FALSE(pool.tryRun([&] { ++done; })); // the line is full
        release.set_value();
    } // the pool ends once it has run what it took
    EXPECT_EQ(done.load(), 2);
}

TEST(WordServiceLimits, ACrowdBeyondThePoolIsToldTheServiceIsBusy) {
    FixtureSite& site = FixtureSite::instance();
    const ServiceUnderTest service({}, zv::WorkLimits{1, 0});
    site.forgetRequests();
    auto slow = std::async(std::launch::async,
                           [&] { return service.ask(site.host() + "/slow.html")->status; });
    while (site.requests().empty()) // the one worker is fetching the slow page
        std::this_thread::yield();
    const auto turnedAway = service.ask(site.host() + "/plain.html");
    ASSERT_TRUE(turnedAway);
    EXPECT_EQ(turnedAway->status, 503);
    EXPECT_EQ(turnedAway->body, zv::BUSY_ANSWER);
    EXPECT_EQ(slow.get(), 200);
    EXPECT_EQ(service.ask(site.host() + "/plain.html")->status, 200);
}

// A connection to the service, on loopback.
int connectTo(const ServiceUnderTest& service) {
    const int connection = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(std::stoi(service.host().substr(10)));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    EXPECT_EQ(connect(connection, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    return connection;
}

// A connection that starts a request and never finishes it is closed, not kept waiting.
TEST(WordServiceLimits, ARequestNeverFinishedIsClosed) {
    zv::WorkLimits work;
    work.requestTimeout = std::chrono::seconds(1);
    const ServiceUnderTest service({}, work);
    const int connection = connectTo(service);
    const std::string partial = "GET /getpagewords.php?webURL=x HTTP/1.1\r\nHost: a";
    ASSERT_EQ(send(connection, partial.data(), partial.size(), 0), ssize_t(partial.size()));
    // The service may answer before it closes the connection; the end of the stream is what
    // counts.
    char buffer[256];
    while (recv(connection, buffer, sizeof buffer, 0) > 0) {
    }
    close(connection);
}

// A client that sends its request a byte at a time, each byte long before a single read would
// give up, is closed once the request's time in all is up; a whole request meanwhile is
// answered as ever.
TEST(WordServiceLimits, ARequestTrickledInIsClosedWhenItsTimeIsUp) {
    FixtureSite& site = FixtureSite::instance();
    zv::WorkLimits work;
    work.requestTimeout = std::chrono::seconds(1);
    const ServiceUnderTest service({}, work);
    const int connection = connectTo(service);
    // At this pace the whole request would take 20 s.
    const std::string request =
        "GET /getpagewords.php?webURL=" + site.host() +
        "/plain.html HTTP/1.1\r\nHost: a\r\nX-Padding: " + std::string(400, 'a') + "\r\n\r\n";
    std::size_t sent = 0;
    int answeredMeanwhile = 0;
    for (; sent < request.size(); ++sent) {
        if (send(connection, &request[sent], 1, MSG_NOSIGNAL) != 1)
            break;
        char buffer[256];
        const ssize_t got = recv(connection, buffer, sizeof buffer, MSG_DONTWAIT);
        if (got == 0 || (got < 0 && errno != EAGAIN && errno != EWOULDBLOCK))
            break; // closed by the service
        if (sent == 10)
            answeredMeanwhile = service.ask(site.host() + "/plain.html")->status;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    close(connection);
    EXPECT_LT(sent, request.size()) << "the trickled request was taken whole";
    EXPECT_EQ(answeredMeanwhile, 200);
}

} // namespace
